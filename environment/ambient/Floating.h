#pragma once
#include <numbers>

#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class ObjProperty;

/// Bobs its node up and down around where it rests; a placeable thing also tips to a
/// random slant each time it wakes.
class Floating : public Component {
 public:
  static void Bind(TypeBuilder<Floating>& t);

  /// Starts where the cosine is zero, so the first step leaves the node at rest.
  float radian = std::numbers::pi_v<float> / 2;
  float perRadian = 0.03f;
  float radius = 0.4f;
  Vec3 oldPos;
  float delay = 0;
  Ref<ObjProperty> obj;
  Tween tweener;

  void DestorySelf();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
};

}  // namespace tt
