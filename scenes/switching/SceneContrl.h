#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "scenes/switching/SceneData.h"
#include "scenes/switching/SceneName.h"

namespace tt {

class AudioClip;
class CamTarget;
class Place;
class DayNight;
class MoveCamera;
class ScrollItem;

/// The scene switcher, on the node named "SceneContrl": moves the main camera between
/// the street and the places of "Main", applies each place's record and covers every
/// switch with the loading panel. It learns the places from their roots (`Place`).
class SceneContrl : public Component {
 public:
  std::map<std::string, SceneData> SceneDataDic;
  Ref<Node> MainCamera;
  Ref<Node> CanvasGb;
  Ref<Node> BG_Run;
  Ref<CamTarget> target;
  Ref<MoveCamera> moveCamera;
  Ref<DayNight> BG_contrl;
  Vec3 RunCamPos;
  Ref<Node> LoadingPanel;
  /// The tray's characters, looked up at the first switch.
  std::vector<Ref<ScrollItem>> items;
  std::vector<SceneName> sceneNames;
  std::map<std::string, Ref<Node>> SceneDic;
  Event<> LoadedScene;
  /// Luminance of what is in view; whoever changes it runs `BGContrl::Gamma` next.
  static inline float NowLuminance = 1;
  float RunLuminance = 1;
  std::vector<std::shared_ptr<AudioClip>> clips;
  int count = 0;

  static void Bind(TypeBuilder<SceneContrl>& t);
  /// The switcher of the loaded town, or null (with no error: callers decide).
  static SceneContrl* Find();

  /// Enters a location from the street. A name without a root or a record is refused
  /// with an error line before anything moves.
  void ToScene(const std::string& SceneName);
  /// Leaves the location `NowScene` for the street; refused like `ToScene`.
  void BackScene(const std::string& NowScene);
  /// The visit's display name, used as the timed analytics event; empty when unknown.
  std::string GetSceneName(const std::string& name) const;

 protected:
  // On creation rather than on the first frame: every Awake of a loaded scene runs before
  // any Start, so the camera's five common clips (registered on its first frame) always
  // come after this list, whatever order the components start in.
  void Awake() override;
  void Start() override;

 private:
  Routine _ToScene(std::string SceneName);
  Routine _BackScene(std::string NowScene);
  Node* Root(std::string_view name) const;
  void LookUpItems();
  void DropLostItems();
  bool CanSwitch(const std::string& name, const char* operation) const;
  void TakeGroundAfterLoad();
  void KeepPicturesWarm();
  void SetActive(Node* n, bool on) const;
  void TakePlaces();
  void TakePlace(Place& place);
  void OnClick(Node* button, const std::string& what, std::function<void()> fn);
  void TakeNightArt(const Place& place);
  void TakeSwitches(const Place& place);

  std::map<std::string, std::string> displayNames_;
  int visit_ = 0;  // counts entries and returns; a late step of an older one does nothing
};

}  // namespace tt
