#include "core/CommonUtil.h"

namespace tt {

std::vector<Node*>& CommonUtil::FindChild(Node* parent, std::vector<Node*>& list) {
  if (!parent) return list;
  for (auto& child : parent->children()) {
    list.push_back(child.get());
    FindChild(child.get(), list);
  }
  return list;
}

}  // namespace tt
