#include "engine/content/NodeTemplateCodec.h"

#include "engine/content/Instantiate.h"

namespace tt {

Node* PrefabTemplate::operator()(Vec3 position, Quat rotation, Node* parent) const {
  return prefab ? Instantiate(*prefab, position, rotation, parent) : nullptr;
}

}  // namespace tt
