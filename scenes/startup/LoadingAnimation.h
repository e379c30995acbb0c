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
  /// The picture the next show will show, drawn ahead (as uniformly as at the show) so that
  /// only it need be made and kept ready: -1 until first chosen.
  int next = -1;

  static void Bind(TypeBuilder<LoadingAnimation>& t);
  /// Chooses the picture of the next show and has it made and kept until that show ends.
  void ChooseNext();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void KeepWarm(int child, bool keep) const;
};

}  // namespace tt
