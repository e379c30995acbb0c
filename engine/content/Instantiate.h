#pragma once
#include "engine/base/Quat.h"
#include "engine/base/Vec3.h"

namespace tt {

class Node;
struct Prefab;

/// Makes a copy of a prefab or of a live node, named "<name>(Clone)". The copy's
/// components get the original's content fields; references that point inside the
/// copied tree point at the copy's nodes, references outside stay as they were. Awake
/// and OnEnable of the new components run inside the call, after every field is set.
/// Without a parent the copy is a root of the active scene. With a parent, the local
/// placement of the original is kept under it; with a position and rotation, those
/// are the copy's world placement.
Node* Instantiate(const Prefab& prefab, Node* parent = nullptr);
Node* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Node* parent = nullptr);
Node* Instantiate(Node& original, Node* parent = nullptr);
Node* Instantiate(Node& original, Vec3 position, Quat rotation, Node* parent = nullptr);

}  // namespace tt
