/*
 * Gives content a set of scene operations to bind controls to, most of them thin calls to
 * SceneManager. Two pieces of state outlive a scene: the name parked in `scenename::SceneName` for
 * the "Loading" scene to pick up, and the keys in Prefs that hold the launch count and the camera
 * position. AddScene writes the camera position as JSON and StoredCamPos reads it back with
 * checks, so the two must agree on the format.
 */
#include "scenes/switching/EngineSceneOps.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "core/TownNames.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "scenes/switching/SceneToLoad.h"
#include "services/analytics/MyAnalytics.h"

namespace tt {

void ToScene::Bind(TypeBuilder<ToScene>& t) {
  t.Method("Common_Async", &ToScene::Common_Async)
      .Method("Common", &ToScene::Common)
      .Method("Common_NoAsync", &ToScene::Common_NoAsync)
      .Method("AddScene", &ToScene::AddScene)
      .Method("RemoveScene", &ToScene::RemoveScene)
      .Method("ReloadScene", &ToScene::ReloadScene)
      .Method("LevelScene", &ToScene::LevelScene)
      .Method("Count", &ToScene::Count);
}
TT_REGISTER_COMPONENT(ToScene);

// The name is parked before "Loading" is loaded, because that scene reads it when it starts and
// gives up if it is empty.
void ToScene::Common_Async(const std::string& SceneName) {
  MyAnalytics::LogEvent("游戏开始");
  scenename::SceneName = SceneName;
  world()->Get<SceneManager>().LoadScene("Loading");
}

void ToScene::Common(const std::string& SceneName) {
  world()->Get<SceneManager>().LoadScene(SceneName);
}

void ToScene::Common_NoAsync(const std::string& SceneName) { Common(SceneName); }

// Does nothing when the tagged node or its "Panel" is missing.
void ToScene::ShowPanel() const {
  Node* canvas = world()->FindWithTag(town::kControls);
  if (Node* panel = canvas ? canvas->Find("Panel") : nullptr) panel->SetActive(true);
}

void ToScene::AddScene(const std::string&) {
  if (world()->Get<SceneManager>().activeSceneName() == "Main") {
    Camera* main = Camera::main();
    Prefs* prefs = Prefs::Current();
    if (main && prefs) {
      Vec3 p = main->node()->position();
      // Stored as an object such as {"x":1.5,"y":0.0,"z":-10.0}; StoredCamPos needs all three keys
      // to be numbers.
      prefs->SetString(kCamPosKey, nlohmann::json{{"x", p.x}, {"y", p.y}, {"z", p.z}}.dump());
    }
  }
  ShowPanel();
}

void ToScene::RemoveScene(const std::string& SceneName) {
  ShowPanel();
  world()->Get<SceneManager>().UnloadSceneAsync(SceneName);
}

void ToScene::ReloadScene(const std::string& SceneName) {
  auto& scenes = world()->Get<SceneManager>();
  // Looked up before the additive load, since afterwards two scenes could answer to the same name.
  // The unload then goes by pointer and hits the old one.
  Scene* old = world()->FindScene(SceneName);
  scenes.LoadSceneAsync(SceneName, LoadSceneMode::Additive);
  if (old) scenes.UnloadSceneAsync(old);
}

void ToScene::LevelScene() {
  ShowPanel();
  node()->root()->SetActive(false);
}

void ToScene::Count() {
  // The splash plays again whenever the title comes back (from the map): only the first
  // of a process counts a launch.
  if (launchCounted) return;
  // Set before Prefs is checked, so a run without persisted keys warns once and not at each call.
  launchCounted = true;
  Prefs* prefs = Prefs::Current();
  if (!prefs) {
    Log::Warning("ToScene.Count: no persisted keys in this run");
    return;
  }
  int c = prefs->GetInt(kCountKey, 0);
  // Saturates: a count at the top of its range stays there rather than wrap.
  prefs->SetInt(kCountKey, c == INT_MAX ? c : c + 1);
  // `c` is the count before this launch: the first launch reads 0 and stores 1, the second reads 1
  // and logs the event.
  if (c == 1) MyAnalytics::LogEvent("第二次打开游戏");
}

std::optional<Vec3> ToScene::StoredCamPos() {
  Prefs* prefs = Prefs::Current();
  if (!prefs || !prefs->HasKey(kCamPosKey)) return std::nullopt;
  std::string text = prefs->GetString(kCamPosKey);
  // With exceptions turned off, bad text gives a discarded value; that is not an object, so it
  // falls through to the warning.
  auto j = nlohmann::json::parse(text, nullptr, false);
  // `contains` comes before `[]`, which would add a null entry for a missing key.
  if (j.is_object() && j.contains("x") && j.contains("y") && j.contains("z") &&
      j["x"].is_number() && j["y"].is_number() && j["z"].is_number())
    return Vec3{j["x"].get<float>(), j["y"].get<float>(), j["z"].get<float>()};
  // Only the first 60 bytes are quoted, to keep a long stored text out of the log.
  Log::Warning("the stored \"CamPos\" is not a camera position (", text.substr(0, 60),
               "); ignored");
  return std::nullopt;
}

}  // namespace tt
