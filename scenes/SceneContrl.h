#pragma once
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/content/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class AudioClip;

/// The scene switcher, on the node named "SceneContrl". So far it holds the content list
/// of the numbered sounds: registering them is what gives sounds 0, 1, 2... their numbers.
/// Moving between places arrives with the scene-switching work.
class SceneContrl : public Component {
 public:
  static void Bind(TypeBuilder<SceneContrl>& t);

  std::vector<std::shared_ptr<AudioClip>> clips;
  /// Raised when a loading panel has finished; places re-collect what they work on.
  Event<> LoadedScene;

 protected:
  // On creation rather than on the first frame: every Awake of a loaded scene runs before
  // any Start, so the camera's five common clips (registered on its first frame) always
  // come after this list, whatever order the components start in.
  void Awake() override;
};

}  // namespace tt
