#pragma once
#include <memory>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class ModelButton;
class MoveCamera;
class ParticleSystem;
struct Sprite;
class SpriteRenderer;
class TweenAnimation;

enum class bacteria { red = 0, blue = 1, yellow = 2 };
void BindEnum(EnumBuilder<bacteria>& e);

/// One germ of the tapping game. Six of them live two levels below the game's root;
/// while the game is open the camera stays still and the controls are hidden, and the
/// sixth tap celebrates and closes the game 5 s later.
class Bacteria : public Component {
 public:
  static void Bind(TypeBuilder<Bacteria>& t);
  static constexpr int kGerms = 6;
  static constexpr float kCloseAfter = 5;
  static constexpr float kCelebrationHeight = 5.4f;

  Vec2 StartPos;
  Ref<tt::TweenAnimation> TweenAnimation;
  bacteria _bacteria = bacteria::red;
  std::vector<std::shared_ptr<Sprite>> sprites;
  Ref<SpriteRenderer> sr;
  Ref<ModelButton> button;
  /// Germs tapped in the game now open, shared by all germs.
  static inline int count = 0;
  Ref<ParticleSystem> Finish;
  Ref<MoveCamera> moveCamera;
  Ref<Node> Canvas;
  Ref<ParticleSystem> system;

  void OnClick();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  Routine Blink();
  Routine Pulse();
  void Hop();
  void ShowControls(bool on);
  void Close();
  Node* GameRoot() const;
  bool tapped_ = false;  // the fade only shows from the next frame
};

}  // namespace tt
