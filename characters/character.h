#pragma once
#include <climits>
#include <memory>

#include "engine/base/Vec2.h"
#include "core/Figure.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Node.h"

namespace tt {

class ModelDrag;
class SpriteRenderer;
struct Sprite;

/// The rig of an animal figure: its faces (ordinary, smiling, eating, blinking, asleep),
/// a blink at a fixed random interval, and the limbs tilting after the dragging finger.
/// Other components never set the head sprite themselves; they call the faces below.
class character : public Figure {
 public:
  static void Bind(TypeBuilder<character>& t);
  Ref<ModelDrag> drag;
  bool isclick = false;
  /// The finger followed; starts at 0 (so a lifting finger 0 straightens the limbs
  /// even before any drag), INT_MIN when none.
  int FingerID = 0;
  Vec2 LastPos, NowPos;
  float moveLength = 0;
  Ref<Node> LeftHand, RightHand, LeftLeg, RightLeg;
  std::shared_ptr<Sprite> smile, eat, blink;
  /// The head's sprite at creation.
  std::shared_ptr<Sprite> general;
  Ref<SpriteRenderer> Head;
  /// Blink interval in seconds, drawn once on the first frame.
  float time = 0;
  float nowTime = 0;
  bool isSleep = false;

  /// Stays until another face is set.
  void SmileFace() override;
  /// `blink` while asleep, else `general`.
  void GeneralFace() override;
  /// Back to GeneralFace 1.3 s later (not cancelled by a later face).
  void EatFace() override;
  /// Only from the ordinary face of an awake character; reopens 0.1 s later.
  void BlinKFace();
  void Sleep() override;
  void _Awake() override;
  bool Asleep() const override { return isSleep; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetLimbAngles(float z);
  void ShowFace(const std::shared_ptr<Sprite>& face);
};

}  // namespace tt
