#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class SceneContrl;

/// On the switcher's loading panel: each time the panel is shown it shows one of its six
/// pictures for 5 s, then hides the panel and raises `SceneContrl::LoadedScene`.
class LoadingAnimation : public Component {
 public:
  static constexpr int kPictures = 6;
  static constexpr float kShownSeconds = 5;

  int index = 0;
  float timer = 0;
  Ref<SceneContrl> sceneContrl;

  static void Bind(TypeBuilder<LoadingAnimation>& t);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace tt
