#pragma once
#include <memory>

#include "engine/content/NodeTemplate.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class AudioSource;
class OrderContrl;
class TweenAnimation;
struct Sprite;

/// The pouring station: a full bucket held at its pouring point empties, and a milk
/// product slides out and drops 1.6 s later.
class PourTheMilk : public Component {
 public:
  static void Bind(TypeBuilder<PourTheMilk>& t);
  Ref<Node> pos;
  NodeTemplate Template;
  std::shared_ptr<Sprite> TemplateSpr;
  /// The product being delivered; empty when none is.
  Ref<OrderContrl> milk;
  Ref<TweenAnimation> tweenAnimation;
  Ref<AudioSource> source;

  /// Pours when the full bucket is less than 2.0 from the point and not below it;
  /// otherwise turns the bucket upright.
  void PourMilk(OrderContrl* order);

  static constexpr float kReach = 2.0f;
  static constexpr float kDelivery = 1.6f;

 protected:
  void Start() override;
  /// A delivery cut short by the place being left finishes when the place is back.
  void OnEnable() override;

 private:
  void Pour(OrderContrl& bucket);
  Routine Deliver();
};

}  // namespace tt
