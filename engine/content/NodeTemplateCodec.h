#pragma once
#include <memory>

#include "engine/content/NodeTemplate.h"
#include "engine/reflection/FieldCodecs.h"
#include "engine/content/Prefab.h"

namespace tt {

/// The template content binds: a prefab, instantiated at the asked place.
struct PrefabTemplate {
  std::shared_ptr<Prefab> prefab;
  Node* operator()(Vec3 position, Quat rotation, Node* parent) const;
};

/// A template field reads and writes as the name of its prefab; a template made in code
/// has no name and writes as null.
template <>
struct Codec<NodeTemplate> {
  static void Read(const Json& j, NodeTemplate& out, ReadContext& cx) {
    std::shared_ptr<Prefab> prefab;
    Codec<std::shared_ptr<Prefab>>::Read(j, prefab, cx);
    if (prefab) out = PrefabTemplate{std::move(prefab)};
    else out = nullptr;
  }
  static Json Write(const NodeTemplate& v, WriteContext& cx) {
    const auto* t = v.target<PrefabTemplate>();
    return t ? Codec<std::shared_ptr<Prefab>>::Write(t->prefab, cx) : Json(nullptr);
  }
};

}  // namespace tt
