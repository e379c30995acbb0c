/*
 * Lets a NodeTemplate field hold a prefab: reading wraps the named prefab in a PrefabTemplate,
 * which instantiates it when called, and writing unwraps it again.
 */
#include "engine/content/NodeTemplateCodec.h"

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"

namespace tt {

Node* PrefabTemplate::operator()(Vec3 position, Quat rotation, Node* parent) const {
  return prefab ? Instantiate(*prefab, position, rotation, parent) : nullptr;
}

void Codec<NodeTemplate>::Read(const Json& j, NodeTemplate& out, ReadContext& cx) {
  std::shared_ptr<Prefab> prefab;
  Codec<std::shared_ptr<Prefab>>::Read(j, prefab, cx);
  if (prefab)
    out = PrefabTemplate{std::move(prefab)};
  else
    out = nullptr;
}

void Codec<NodeTemplate>::Write(const NodeTemplate& v, Json& out, WriteContext& cx) {
  // target returns null for an empty function and for any other callable, and both are written as
  // null.
  if (const auto* t = v.target<PrefabTemplate>())
    Codec<std::shared_ptr<Prefab>>::Write(t->prefab, out, cx);
  else
    codec::WriteNull(out);
}

}  // namespace tt
