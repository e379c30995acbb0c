#pragma once
#include <memory>
#include <vector>

#include "engine/base/Vec3.h"
#include "engine/content/NodeTemplate.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"

namespace tt {

class AudioSource;
class ParticleSystem;
class SpriteRenderer;
class TweenAnimation;
struct Sprite;

/// The seed machine: up to three chosen colours rise into it, and mixing makes the seed
/// of that set of colours, which drops out and can be sown in the farmland.
class SyntheticSeed : public Component {
 public:
  /// The colour marks: 0 when not chosen, else 1, 5 and 10, so every set has its own sum.
  int blue = 0, yellow = 0, red = 0;
  /// The slots filled first, second and third, whatever the colours.
  Ref<Node> _Blue, _Red, _Yellow;
  Ref<SpriteRenderer> Sr_B, Sr_R, Sr_Y;
  Vec3 StartPos;
  /// 0 red, 1 yellow, 2 blue.
  std::vector<std::shared_ptr<Sprite>> color_sprites;
  /// Colour taps since the last mix ended.
  int ClickCount = 0;
  std::vector<Tween> tweeners;
  Ref<Node> mixed_liquor;
  Ref<SpriteRenderer> SR_mixed_liquor;
  Ref<TweenAnimation> _animation;
  Ref<ParticleSystem> particlesystem;
  Ref<ParticleSystem> common;
  NodeTemplate Template;
  /// The seven seed pictures, by seed number.
  std::vector<std::shared_ptr<Sprite>> sprites;
  Ref<AudioSource> Source;

  void Blue();
  void Yellow();
  void Red();
  /// The mix button.
  void Compound();
  void OnClick(int index);
  void Clone(int index);
  void StateReset();

  static void Bind(TypeBuilder<SyntheticSeed>& t);

 protected:
  void Start() override;

 private:
  void Choose(int picture, int& mark, int value);
  Routine PauseBubbles();
  Routine DropSeed(Ref<Node> seed);
};

}  // namespace tt
