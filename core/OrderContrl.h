#pragma once
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

#include "core/ObjProperty.h"
#include "engine/base/Bounds.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/content/NodeTemplate.h"
#include "engine/tween/Tween.h"

namespace tt {

class AnimationState;
class Armature;
class BoxCollider;
class Cloth;
class Figure;
class LinearEquation;
class ModelDrag;
class PanRange;
class ParticleSystem;
class SortingGroup;
class SpriteRenderer;
template <class T>
class TypeBuilder;
struct Sprite;

/// Where a character holds a thing: "zuoshou", "youshou" or "tou".
enum class HoldSlot { leftHand, rightHand, head };

/// Every movable thing carries one: it lifts the object out of wherever it was when a
/// finger takes it, and on release places it into a hand, a vessel, off a cliff or onto
/// the ground line, sorted by the height it rests at. What the floors above make of it
/// (a hand taking it, a mouth eating it, an egg laid or breaking) they register as
/// ThingHooks; docs/interaction.md maps which file holds which.
class OrderContrl : public ObjProperty {
 public:
  // Set by content (the scene and prefab files name these).
  ObjType _type = ObjType::human;
  bool UseGravity = true;
  bool CanTakeThing = true;
  int cap_ID = -1;
  bool OnlyHuman = false;
  bool OnlyHumanCantComeIn = false;
  bool OnlySeed = false;
  bool CantComeIn = false;
  std::vector<std::shared_ptr<Sprite>> sprites;
  Ref<Armature> MyUAC;
  NodeTemplate Template_jd1, Template_jd2;

  static void Bind(TypeBuilder<OrderContrl>& t);

  // Transform forwarding.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 localScale() const;
  void SetParent(Node* parent);
  void SetActive(bool Active);
  ObjType Gettype() const { return type; }

  // What the thing is made of, found as it wakes (none where the node lacks it).
  /// Its drag; without one the thing is never carried.
  ModelDrag* drag() const;
  /// Its own sprite renderer, or a character's or model's left leg.
  SpriteRenderer* mainRenderer() const;
  /// The box collider that measures it for placement and sorting.
  BoxCollider* boxCollider() const;
  SortingGroup* sortingGroup() const;
  /// The faces and sleep of a character.
  Figure* figure() const;
  /// Its location's ground line (a character has one once a location is entered).
  LinearEquation* groundLine() const;
  /// The main camera's pan, whose limits bound the world.
  PanRange* panRange() const;
  /// The shared sparkle it plays.
  Node* sparkle() const;

  // Where the thing stands in its handling.
  /// A finger carries it.
  bool isCarried() const { return IsDrag; }
  /// Its world position as it woke.
  Vec3 startPosition() const { return StartPos; }
  /// Placements since it was last lifted; the tenth sends it to the ground.
  int placementsSinceLift() const { return SetVesselsCount; }
  /// A move of a put-on runs.
  bool puttingOn() const {
    return PutTweener1.IsActive() || PutTweener2.IsActive() || PutTweener3.IsActive();
  }
  /// A slide off a cliff runs.
  bool slidingOffCliff() const { return Cliff.IsActive(); }
  /// Seconds of stain left on its overlay.
  float stainSecondsLeft() const { return WashStain_time; }

  /// The vessel or holder it was last put into, or the ground line's node after a fall.
  Node* lastParent() const;
  /// Every vessel it was offered since it was last lifted; none is offered twice.
  const std::vector<Ref<Node>>& lastParents() const { return lastParents_; }
  /// Records `tf` as where it was put, and as offered.
  void SetLastParent(Node* tf);
  /// Records `from` as where it comes from without counting it as offered, so `from` is
  /// passed over by the next placement and can still take it later.
  void ComesFrom(Node* from);
  bool InLastParents(const Node* tf) const;

  // A character's hands and head.
  /// What this character has in `slot`, or none.
  OrderContrl* Held(HoldSlot slot) const;
  /// `thing` is now in `slot`; lifting it empties the slot again.
  void Hold(HoldSlot slot, OrderContrl& thing);
  /// One move of a put-on, in the space of the part the thing now sits in.
  struct PutMove {
    enum class Kind { localMove, localRotate, scale } kind;
    Vec3 to;
  };
  /// Starts the moves of a put-on into a hand, onto a head or a hat's seat, over `seconds`:
  /// the first in the first of its three put places, and so on. A place whose move of an
  /// earlier put still runs keeps it, and this put makes no move there.
  void PutOn(std::initializer_list<PutMove> moves, float seconds);
  /// Moves it to the world point `at` over `seconds` in place of any fall, as a vessel
  /// seats what it takes.
  Tween SnapTo(Vec3 at, float seconds);

  /// The order of its sorting group, else of its main renderer (0 at rest, 50 carried, 6
  /// held).
  void SetSortingOrder(int order);
  /// Its node and all below sort as one picture from now on, under a group it gets if it
  /// has none; returns the group.
  SortingGroup* SortAsOnePicture();
  /// Moves the shared sparkle to `at` and plays it.
  void SparkleAt(Vec3 at);
  /// The laying a hen waits on, and the cry of its broken egg: kept here while they run,
  /// started and followed by the floor above (characters/Laying.cpp).
  std::shared_ptr<AnimationState>& layingState() { return state_dj1; }
  std::shared_ptr<AnimationState>& cryState() { return sui; }

  void KillDotween();
  /// Lifts the object out of its vessel, hand or head into its location root.
  void SetNullParent();
  void GetGround();
  /// Replaces the box collider with one sized to the current sprite, on or off as the old
  /// one was.
  void FitBox();

  // Drop placement. The argument has no effect; callers pass true after a refusal.
  void SetVessels(bool UseGravity = false);
  /// The container node chosen under the object, or none.
  Node* CanMoveArea();

  // Ground and cliffs.
  /// Settles into the container `Parent` at the world point `vector`.
  void Falled(Vec3 vector, Node* Parent, Ease ease = Ease::OutBounce);
  float Higt() const;

  // Holding, eating and laying: asked of the registered ThingHooks.
  /// A holder near the thing takes it into a hand, onto its head or its body.
  bool TakeThing();
  /// A mouth near the food eats it; the thing is destroyed when one does.
  bool BeEaten();
  void Layeggs();
  void Stain();
  Vec3 GetLeftHand() const;
  Vec3 GetRightHand() const;
  Vec3 GetHead() const;

  // Sorting and bounds.
  static float ScreenMaxY();
  /// Lets the next ScreenMaxY measure again, for a new run in the same process.
  static void ForgetScreenMaxY();
  static float SortingOrder(Vec2 Position);
  Bounds bounds() const;
  float With() const;
  static Vec2 GetBoundsBottomPoint(const Bounds& b);
  static Vec2 GetBoundsRightBottomPoint(const Bounds& b);
  /// Whether A (of node boundA) touches B (of node boundB) in the picture plane.
  static bool Intersects(const Bounds& A, const Bounds& B, const Node* boundA = nullptr,
                         const Node* boundB = nullptr);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  static Vec2 GetBoundsTopPoint(const Bounds& b);
  static Vec2 GetBoundsLeftPoint(const Bounds& b);
  static Vec2 GetBoundsRightPoint(const Bounds& b);
  static Vec2 GetBoundsLeftTopPoint(const Bounds& b);
  /// Pulls an object released outside the view's height or the world's limits back in;
  /// true when a pull-back started (placement then runs when it ends).
  bool OutWorldBound();
  /// Height of `bounds`' bottom above `collider2D`'s bottom; minus infinity when there is
  /// no collider, the bounds are the same, or the bottom is not strictly above.
  static float CanMoveArea(const Bounds& bounds, const Collider2D* collider2D);
  /// Falls straight down to `vector`.y, at the depth `vector`.z.
  void Falled(Vec3 vector);
  /// Starts a slide off the cliff whose area holds the thing's bottom; true if one started.
  bool OnCliff();
  static Ref<OrderContrl> OrderContrl::*SlotOf(HoldSlot slot);
  void ClearLastParent();
  void OnLift();
  void OnDropSprite();
  void Release();
  void FallToGround(float groundHeight, bool keepLastParent);
  void Landed();
  /// The shared sparkle, made from the asset "eat" when the scene has none.
  void MakeEatFx();
  void SetLayerWithParts(int layer);
  Bounds BoxBounds() const;
  bool PanLimits(float& left, float& right) const;
  /// Runs placement again when a move ends, if the object still exists.
  std::function<void()> PlaceAgain();
  Ref<ModelDrag> drag_;
  bool IsDrag = false;
  Ref<SpriteRenderer> Sr;
  /// The stain overlay, the child "wuzi".
  Ref<SpriteRenderer> Wz;
  Ref<OrderContrl> OrderLeft, OrderRight, OrderCenter;
  Vec3 StartPos;
  Tween FalledTween;
  /// The moves of a put-on (PutOn), started only when empty.
  Tween PutTweener1, PutTweener2, PutTweener3;
  Ref<SortingGroup> sorting;
  Ref<Node> EatFx;
  Ref<ParticleSystem> system;
  Ref<Node> lastParent_;
  std::vector<Ref<Node>> lastParents_;
  Tween Cliff;
  /// The 0.1 s pull-back of a thing released outside the world; taking the thing again
  /// stops it, so it cannot place a thing that is held.
  Tween PullBackTween;
  /// The lift's scale back to one (or to 2 for "ym"). Stopping it completes it, so a
  /// quick tap leaves nothing half-sized and the size placement gives is the last word.
  Tween LiftScaleTween;
  Ref<Figure> Character;
  Ref<BoxCollider> box;
  float WashStain_time = 0;
  std::shared_ptr<AnimationState> state_dj1, sui;
  int SetVesselsCount = 0;
  Ref<LinearEquation> linearEquation;
  Ref<PanRange> moveCamera;
  /// World y of the top of the screen, measured once for the run.
  static inline float _ScreenMaxY = -std::numeric_limits<float>::infinity();
  bool fingerLifted_ = false;
};

}  // namespace tt
