#pragma once
#include <optional>
#include <string>

#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// The engine-scene operations that controls are bound to: the title's start control
/// loads the town through "Loading"; `Count` counts launches in the persisted keys.
class ToScene : public Component {
 public:
  static constexpr const char* kCountKey = "Count";
  static constexpr const char* kCamPosKey = "CamPos";

  static void Bind(TypeBuilder<ToScene>& t);

  void Common_Async(const std::string& SceneName);
  void Common(const std::string& SceneName);
  void Common_NoAsync(const std::string& SceneName);
  void AddScene(const std::string& NextSceneName);
  void RemoveScene(const std::string& SceneName);
  void ReloadScene(const std::string& SceneName);
  void LevelScene();
  /// Counts this launch once a process, however often it is called.
  void Count();
  /// Set once this process has counted its launch.
  static inline bool launchCounted = false;

  /// The camera position a previous run stored, if it reads as one; a stored text that
  /// does not is reported once and ignored.
  static std::optional<Vec3> StoredCamPos();

 private:
  void ShowPanel() const;
};

}  // namespace tt
