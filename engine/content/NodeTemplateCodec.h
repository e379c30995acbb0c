#pragma once
#include <memory>

#include "engine/content/NodeTemplate.h"
#include "engine/reflection/FieldCodecs.h"

namespace tt {

struct Prefab;

/// The template content binds: a prefab, instantiated at the asked place.
struct PrefabTemplate {
  std::shared_ptr<Prefab> prefab;
  Node* operator()(Vec3 position, Quat rotation, Node* parent) const;
};

/// A template field reads and writes as the name of its prefab; a template made in code
/// has no name and writes as null.
template <>
struct Codec<NodeTemplate> {
  static void Read(const Json& j, NodeTemplate& out, ReadContext& cx);
  static void Write(const NodeTemplate& v, Json& out, WriteContext& cx);
};

}  // namespace tt
