#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// The toy box of the germ game: a tap opens the game where the child is looking.
class GermBox : public Component {
 public:
  static void Bind(TypeBuilder<GermBox>& t);
  /// The game's root, kept inactive while the game is closed.
  Ref<Node> Game;

  void Open();
};

}  // namespace tt
