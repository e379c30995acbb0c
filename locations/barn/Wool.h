#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class OrderContrl;
class ParticleSystem;
struct Sprite;

/// A tuft of wool: let go over other tufts, it swallows them and becomes a wearable
/// accessory or garment.
class Wool : public Component {
 public:
  static void Bind(TypeBuilder<Wool>& t);
  Ref<OrderContrl> Myself;
  /// The names of the two products, index for index with `sprites`.
  std::vector<std::string> strs{"peishi_3", "yi2"};
  std::vector<std::shared_ptr<Sprite>> sprites;
  Ref<ParticleSystem> system;

  /// The hat-fit id the accessory wears with.
  static constexpr int kAccessoryCap = 2;
  static constexpr int kSound = 13;

  void Compound();

 protected:
  void Start() override;

 private:
  void Become(int product);
};

}  // namespace tt
