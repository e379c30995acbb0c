#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/scene/Node.h"

namespace tt {

struct Sprite;

/// A slot of an armature: shows one of its displays, tinted by its colour, through the
/// sprite renderer of its node (added when the node has none).
class Slot {
 public:
  /// Puts a display (null: none) and a tint on a node. Sprite renderers sit above the
  /// armature, so the render floor sets this at start-up.
  using Presenter = void (*)(Node& node, const std::shared_ptr<Sprite>& display, Color color);
  static bool SetPresenter(Presenter present);

  Slot(std::string name, Node* node, std::vector<std::shared_ptr<Sprite>> displays,
       int displayIndex, Color color);

  const std::string& name() const { return name_; }
  Node* node() const { return node_.get(); }
  const std::vector<std::shared_ptr<Sprite>>& displays() const { return displays_; }

  int displayIndex() const { return displayIndex_; }
  /// -1 or an index out of range shows nothing.
  void SetDisplayIndex(int index);
  /// The display shown now, null when none.
  std::shared_ptr<Sprite> display() const;

  Color color() const { return color_; }
  void SetColor(Color c);

 private:
  void Show();

  std::string name_;
  Ref<Node> node_;
  std::vector<std::shared_ptr<Sprite>> displays_;
  int displayIndex_;
  Color color_;
};

}  // namespace tt
