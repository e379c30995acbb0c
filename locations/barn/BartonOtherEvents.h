#pragma once
#include <memory>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class AnimationState;
class Armature;
class SpriteRenderer;
struct Sprite;

/// The barn's small toys: a computer and a mural that change picture, a tap that fills
/// a bucket held under it, a cellar hatch, and a cage whose key frees the dinosaurs once.
class BartonOtherEvents : public Component {
 public:
  static void Bind(TypeBuilder<BartonOtherEvents>& t);
  Ref<SpriteRenderer> Computer;
  std::vector<std::shared_ptr<Sprite>> ComputerSprs;
  int Computer_Click_Count = 0;
  Ref<SpriteRenderer> Mural;
  std::vector<std::shared_ptr<Sprite>> Mural_sprites;
  int Mural_Click_Count = 0;
  Ref<Node> Key, LockPoint;
  Ref<Armature> UAC_kl_lock;
  std::shared_ptr<AnimationState> state_unlock;
  bool Unlock = false;
  std::vector<Ref<Node>> Dinosaurs;
  Ref<Node> dilao;
  Ref<Node> Water;
  /// Taps on the tap; odd while it runs.
  int IsRunning = 0;
  Ref<Node> WaterPoint;
  Ref<SpriteRenderer> WaterInBucket;

  static constexpr float kKeyReach = 0.8f;
  static constexpr float kBucketReach = 0.7f;

  void ComputeClick();
  void MuralClick();
  void UnLock();
  /// Opens or closes the cellar hatch `tf`.
  void dijiao(Node* tf);
  void Running_water();
  void BucketDrag();

 protected:
  void Update() override;

 private:
  void OpenCage();
};

}  // namespace tt
