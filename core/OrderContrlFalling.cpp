/*
 * Moves a released thing downwards, either in a straight fall, into a container or along a cliff.
 * The two falls share FalledTween, so starting one kills the other, while a slide is held in
 * Cliff. A straight fall ends in Landed, and a finished slide runs placement again from the
 * landing point. Durations grow with the square root of the height for falls and linearly with
 * distance for slides.
 */
#include <cmath>

#include "core/ColliderController.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace tt {

namespace {
constexpr float kCliffSlideSpeed = 6;

// A fall of h world units takes the square root of h/2 seconds.
float FallDuration(float fromY, float toY) { return std::sqrt(std::fabs(fromY - toY) * 0.5f); }
}  // namespace

float OrderContrl::Higt() const {
  Bounds b = BoxBounds();
  return b.max().y - b.min().y;
}

void OrderContrl::Falled(Vec3 vector) {
  FalledTween.Kill();
  FalledTween = Tween();
  Vec3 at = node()->position();
  // The sorting depth applies at once and x is kept, so the tween has only y left to animate.
  node()->SetPosition({at.x, at.y, vector.z});
  Log::Debug("调用这个方法了判断一下FalledTween");
  float fromY = box ? box->bounds().center.y : at.y;
  FalledTween = Tweens::MoveY(node(), vector.y, FallDuration(fromY, vector.y))
                    .SetEase(Ease::OutBounce)
                    .OnComplete([self = Ref<OrderContrl>(this)] {
                      if (self) self->Landed();
                    });
}

void OrderContrl::Falled(Vec3 vector, Node* Parent, Ease ease) {
  // LocalMove works in the parent's space, so the end point is converted, while the duration still
  // uses the world height in `vector`. No landing callback is attached here.
  Vec3 end = Parent ? Parent->InverseTransformPoint(vector) : vector;
  FalledTween.Kill();
  FalledTween = Tween();
  float fromY = box ? box->bounds().center.y : node()->position().y;
  FalledTween = Tweens::LocalMove(node(), end, FallDuration(fromY, vector.y)).SetEase(ease);
}

bool OrderContrl::OnCliff() {
  Collider2D* own = Collider2d.get();
  // The rays start on the thing's own lower edge, so its collider is switched off to keep them
  // from hitting it. Every path below must reach the line that switches it on again.
  if (own) own->SetEnabled(false);
  Bounds b = BoxBounds();
  Vec2 bottom = GetBoundsBottomPoint(b);
  // The four rays agree on a collider only when it encloses the bottom point.
  Collider2D* area = nullptr;
  bool enclosed = true;
  for (Vec2 dir : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    RaycastHit2D hit = world()->Get<Physics2D>().Raycast(bottom, dir);
    if (!hit.collider || (area && hit.collider->node() != area->node())) {
      enclosed = false;
      break;
    }
    if (!area) area = hit.collider;
  }
  if (!enclosed) area = nullptr;
  bool sliding = false;
  for (const auto& ref : ColliderController::cliffArea) {
    Collider2D* cliff = ref.get();
    if (!cliff || cliff != area) continue;
    Node* cliffNode = cliff->node();
    if (cliffNode->childCount() < 2) {
      Log::Error(cliffNode->name(), " needs two landing points as its first children");
      continue;
    }
    Vec3 p0 = cliffNode->GetChild(0)->position(), p1 = cliffNode->GetChild(1)->position();
    Vec2 from = GetBoundsBottomPoint(box ? box->bounds() : b);
    // The nearer landing point wins, and on a tie the first child does.
    Vec3 target = Vec2::Distance(from, p1.xy()) < Vec2::Distance(from, p0.xy()) ? p1 : p0;
    KillDotween();
    // A slide of 12 units takes 2 seconds.
    float duration = Vec2::Distance(node()->position().xy(), target.xy()) / kCliffSlideSpeed;
    Cliff = Tweens::Move(node(), target, duration).OnComplete(PlaceAgain());
    sliding = true;
    break;
  }
  if (own) own->SetEnabled(true);
  return sliding;
}

}  // namespace tt
