#pragma once
#include "engine/reflection/ContentContext.h"
#include "engine/reflection/ContentJson.h"

namespace tt {

class Component;
class Node;
class Scene;
struct TypeInfo;

/// Every field `info` registers, as `component` holds it now (an object by field name).
Json DumpFields(Component& component, const TypeInfo& info, WriteContext& cx);
/// Writes a live tree back in the content format (prefab instances come out expanded).
/// Components without a registered type are left out with a warning.
Json DumpNode(Node& node, WriteContext& cx);
/// A whole scene file: {"scene": name, "roots": [...]}.
Json DumpScene(Scene& scene, World& world, AssetDatabase* assets);

}  // namespace tt
