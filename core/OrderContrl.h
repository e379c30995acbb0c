#pragma once
#include <functional>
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

/// Every movable thing carries one: it lifts the object out of wherever it was when a
/// finger takes it, and on release places it into a hand, a vessel, off a cliff or onto
/// the ground line, sorted by the height it rests at. What the floors above make of it
/// (a hand taking it, a mouth eating it, an egg laid or breaking) they register as
/// ThingHooks; docs/interaction.md maps which file holds which.
class OrderContrl : public ObjProperty {
 public:
  Ref<ModelDrag> drag;
  bool IsDrag = false;
  Ref<SpriteRenderer> Sr;
  Ref<SpriteRenderer> Wz;
  ObjType _type = ObjType::human;
  bool UseGravity = true;
  bool CanTakeThing = true;
  Ref<OrderContrl> OrderLeft, OrderRight, OrderCenter;
  int cap_ID = -1;
  Vec3 StartPos;
  Tween FalledTween;
  Tween PutTweener1, PutTweener2, PutTweener3;
  Ref<SortingGroup> sorting;
  Ref<Node> EatFx;
  Ref<ParticleSystem> system;
  Ref<Cloth> cloth;
  Ref<Node> LastParent;
  std::vector<Ref<Node>> LastParents;
  bool OnlyHuman = false;
  bool OnlyHumanCantComeIn = false;
  bool OnlySeed = false;
  Tween Cliff;
  /// The 0.1 s pull-back of a thing released outside the world; taking the thing again
  /// stops it, so it cannot place a thing that is held.
  Tween PullBackTween;
  /// The lift's scale back to one (or to 2 for "ym"). Stopping it completes it, so a
  /// quick tap leaves nothing half-sized and the size placement gives is the last word.
  Tween LiftScaleTween;
  bool CantComeIn = false;
  Ref<Figure> Character;
  Ref<BoxCollider> box;
  std::vector<std::shared_ptr<Sprite>> sprites;
  float WashStain_time = 0;
  Ref<Armature> MyUAC;
  NodeTemplate Template_jd1, Template_jd2;
  std::shared_ptr<AnimationState> state_dj1, state_dj2, sui;
  int SetVesselsCount = 0;
  Ref<LinearEquation> linearEquation;
  /// The main camera's pan; its left and right limits bound the world.
  Ref<PanRange> moveCamera;
  /// World y of the top of the screen, computed once for the run.
  static inline float _ScreenMaxY = -std::numeric_limits<float>::infinity();

  static void Bind(TypeBuilder<OrderContrl>& t);

  // Transform forwarding.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec3 localScale() const;
  void SetLocalScale(Vec3 s);
  void SetParent(Node* parent);
  void SetActive(bool Active);
  Node* GetChild(int index) const;
  ObjType Gettype() const { return type; }

  void SetLastParent(Node* tf);
  void ClearLastParent();
  bool InLastParents(const Node* tf) const;
  /// The sorting order of a thing at rest (0), as a release leaves it.
  void ResetSortingOrder();
  void KillDotween();
  /// Lifts the object out of its vessel, hand or head into its location root.
  void SetNullParent();
  /// Pulls an object released outside the view's height or the world's limits back in;
  /// true when a pull-back started (placement then runs when it ends).
  bool OutWorldBound();
  void GetGround();
  /// Replaces the box collider with one sized to the current sprite, on or off as the old
  /// one was.
  void FitBox();

  // Drop placement. The argument has no effect; callers pass true after a refusal.
  void SetVessels(bool UseGravity = false);
  /// The container node chosen under the object, or none.
  Node* CanMoveArea();
  /// Height of `bounds`' bottom above `collider2D`'s bottom; minus infinity when there is
  /// no collider, the bounds are the same, or the bottom is not strictly above.
  static float CanMoveArea(const Bounds& bounds, const Collider2D* collider2D);

  // Ground and cliffs.
  void Falled(Vec3 vector);
  void Falled(Vec3 vector, Node* Parent, Ease ease = Ease::OutBounce);
  bool OnCliff();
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
  static float SortingOrder(Vec2 Position);
  Bounds bounds() const;
  float With() const;
  static Vec2 GetBoundsTopPoint(const Bounds& b);
  static Vec2 GetBoundsBottomPoint(const Bounds& b);
  static Vec2 GetBoundsLeftPoint(const Bounds& b);
  static Vec2 GetBoundsRightPoint(const Bounds& b);
  static Vec2 GetBoundsLeftTopPoint(const Bounds& b);
  static Vec2 GetBoundsRightBottomPoint(const Bounds& b);
  static Vec3 GetBoundsTopPoint(const Bounds& b, const Node* at);
  static Vec3 GetBoundsBottomPoint(const Bounds& b, const Node* at);
  static Vec3 GetBoundsLeftPoint(const Bounds& b, const Node* at);
  static Vec3 GetBoundsRightPoint(const Bounds& b, const Node* at);
  static Vec3 GetBoundsLeftTopPoint(const Bounds& b, const Node* at);
  static Vec3 GetBoundsRightBottomPoint(const Bounds& b, const Node* at);
  /// Whether A (of node boundA) touches B (of node boundB) in the picture plane.
  static bool Intersects(const Bounds& A, const Bounds& B, const Node* boundA = nullptr,
                         const Node* boundB = nullptr);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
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
  bool fingerLifted_ = false;
};

}  // namespace tt
