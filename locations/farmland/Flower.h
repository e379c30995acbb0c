#pragma once
#include <memory>
#include <vector>

#include "engine/content/NodeTemplate.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class SpriteRenderer;
struct Sprite;

/// The produce of a ripe crop: shown when its crop is ripe, it hangs one piece on every
/// hanging point; once all are picked the plant goes and its bed is free again. The
/// set's grandparent carries the bed.
class Flower : public Component {
 public:
  /// The hanging points: the node's first children.
  std::vector<Ref<Node>> pos;
  NodeTemplate Template;
  /// One per hanging point.
  std::vector<std::shared_ptr<Sprite>> sprites;
  Ref<Node> DragonModel;
  bool withered = false;
  /// The children after the hanging points.
  std::vector<Ref<SpriteRenderer>> leafs;

  /// Remembers the plant's last stage and shows the set.
  void SetModel(Node* model);
  /// Nothing hangs: no hanging point holds exactly one piece.
  bool Empty() const;

  static void Bind(TypeBuilder<Flower>& t);

 protected:
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  /// This crop's produce has been hung (some of it may have been picked since).
  bool hanging_ = false;
};

}  // namespace tt
