#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Container.h"
#include "engine/base/Vec2.h"
#include "locations/farmland/Seed.h"

namespace tt {

class AnimationState;
class Armature;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;

/// A bed of soil: takes a seed (or is sown by a bag passing over it), grows its crop one
/// stage per care, and hangs the harvest set on the last stage; the bed is free again
/// once the harvest set has been picked clean.
class Container_Soil : public Container {
 public:
  std::vector<Seed> seeds;
  std::map<std::string, std::vector<Ref<Armature>>> DragonDic;
  std::map<std::string, Ref<Node>> flowerDic;
  /// The stages of the crop now growing; empty when nothing grows.
  std::vector<Ref<Armature>> DragonModels;
  /// The last crop sown; kept after the harvest.
  std::string PlantName;
  int Index = 0;
  /// Stages started for the current crop.
  int Count = 0;
  /// The running growing animation, none between stages.
  std::shared_ptr<AnimationState> state;
  Ref<Armature> _UAC;
  float MaxY = 0;
  Ref<ParticleSystem> ps;
  bool StartHave = false;
  /// Taken: a crop grows or its produce still hangs.
  bool Have = false;
  /// Drawn for a pre-sown bed; 1 grows one more stage by itself.
  int a = 0;
  std::shared_ptr<Sprite> js, sf;
  Ref<SpriteRenderer> TipsSr;

  void ComeIn(Node* LastParent, OrderContrl* orderContrl) override;
  /// Sows one of the crops "Seed_0" to "Seed_6" at random.
  void Sow();
  /// Sows the crop named like the bag.
  void Sow(OrderContrl* object);
  void GrowUp();
  Armature* PlayAnimation();
  /// Top centre of the bed's area.
  Vec2 Pos() const;
  void Tip(const std::shared_ptr<Sprite>& bubble);

  static void Bind(TypeBuilder<Container_Soil>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  /// The crop's stages; logs once per name and gives none when the bed does not grow it.
  const std::vector<Ref<Armature>>* Crop(const std::string& name);
  bool Accepts(Node* LastParent, OrderContrl& o);
  void StageEnd();
  void PlayParticles(Vec3 offset);
  std::string unknownLogged_;
};

}  // namespace tt
