#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class Node;

/// One entry of the location table: the name a place is switched to by, and its root.
/// The root must bear the same name, since saved spots are kept under the root's name.
struct SceneName {
  std::string Name;
  Ref<Node> Scene;

  static void Bind(TypeBuilder<SceneName>& t);
};

}  // namespace tt
