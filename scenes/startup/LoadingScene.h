#pragma once
#include <memory>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Image;
class SceneLoad;
class Slider;

/// The "Loading" scene: loads the parked scene in the background and shows its progress
/// climbing at most one percent a frame; at 100 % the loaded scene replaces this one.
class LoadingScene : public Component {
 public:
  Ref<tt::Slider> processBar;
  std::shared_ptr<SceneLoad> async;
  int nowProcess = 0;
  Ref<Image> image;
  bool Slider = true;

  static void Bind(TypeBuilder<LoadingScene>& t);
  /// Shows one of its children, chosen uniformly at random, once: its first frame does it
  /// if nobody did before (the title, so that only that picture is made ahead).
  void ChoosePicture();

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine Load();
  void WarmUpLoadedScene();

  bool warmedUp_ = false;
  bool chosen_ = false;
};

}  // namespace tt
