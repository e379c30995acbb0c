#pragma once
#include <memory>
#include <string>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class SceneLoad;

/// Has an engine scene read and built ahead, hidden, while this one plays, and the
/// pictures it will show made, so that the frame that loads it (the title's start control
/// loading "Loading") only shows it. `scene` is content.
class PreloadScene : public Component {
 public:
  static void Bind(TypeBuilder<PreloadScene>& t);

  std::string scene;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<SceneLoad> load_;
  bool warmedUp_ = false;
};

}  // namespace tt
