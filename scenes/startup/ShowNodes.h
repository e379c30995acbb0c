#pragma once
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Node;

/// Shows the nodes it lists when content calls `Show`: the end of the splash brings in
/// the title that waited, hidden, under it.
class ShowNodes : public Component {
 public:
  std::vector<Ref<Node>> nodes;

  static void Bind(TypeBuilder<ShowNodes>& t);
  void Show();
};

}  // namespace tt
