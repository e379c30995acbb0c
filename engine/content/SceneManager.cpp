/*
 * Loads, preloads, swaps and unloads the scenes of a World. LoadSceneNow acts at once, while
 * LoadScene and UnloadSceneAsync only queue work for EndOfFrame, which a world hook runs.
 * LoadSceneAsync and Preload parse on a background job; EndOfFrame then moves each such load on
 * through Advance, which creates the scene, builds it in slices with its roots held inactive, and
 * activates it when allowed. A load in Single mode replaces the other scenes except the persistent
 * one.
 */
#include "engine/content/SceneManager.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Background.h"
#include "engine/base/Log.h"
#include "engine/content/SceneBuilder.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/ContentJson.h"

namespace tt {
namespace {

// Progress of a background load once its file is parsed and once its nodes are built; Activate
// sets the final 1.
constexpr float kParsed = 0.1f;
constexpr float kBuilt = 0.9f;

// The name becomes part of a file path, so separators are refused: "menu" passes, "ui/menu" does
// not.
bool IsSceneName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name != "." && name != "..";
}

}  // namespace

// The parsed JSON is kept here because the builder's queue holds pointers into it, so it has to
// stay in place for as long as the builder does.
struct SceneLoad::Parse {
  std::future<std::pair<std::optional<Json>, ParseError>> parsing;
  std::optional<Json> json;
};

SceneLoad::SceneLoad() : parse_(std::make_unique<Parse>()) {}
SceneLoad::~SceneLoad() = default;

SceneManager::SceneManager(World& world) : world_(world), assets_(AssetDatabase::Current()) {
  hook_ = world_.AddHook(Phase::EndOfFrame, [this] { EndOfFrame(); });
}

SceneManager::~SceneManager() {
  // A parse still running must not outlive the manager it reports to.
  for (auto* list : {&loads_, &preloads_})
    for (auto& l : *list)
      if (l->parse_->parsing.valid()) l->parse_->parsing.wait();
}

// Returns an empty string for a refused name, a missing asset database or a missing file, and
// callers test for that. The error_code overload makes a failed file check count as missing
// instead of throwing.
std::string SceneManager::SceneFile(const std::string& name) const {
  if (!assets_ || !IsSceneName(name)) return {};
  auto path = assets_->root() / "scenes" / (name + ".json");
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec) ? path.string() : std::string();
}

std::vector<std::string> SceneManager::SceneNames() const {
  std::vector<std::string> out;
  if (!assets_) return out;
  ParseError err;
  auto index = LoadContentFile(assets_->root() / "scenes" / "index.json", &err);
  if (!index) {
    ReportFatalContentError(err);
    return out;
  }
  auto list = index->find("scenes");
  if (list == index->end() || !list->is_array()) {
    Log::Error(err.file, ": \"scenes\" must list the scene names");
    return out;
  }
  // Entries that are not strings are skipped. File order is kept, which matters because
  // FirstSceneName takes the front one.
  for (auto& n : *list)
    if (n.is_string()) out.push_back(n.get<std::string>());
  return out;
}

std::string SceneManager::FirstSceneName() const {
  auto names = SceneNames();
  return names.empty() ? std::string() : names.front();
}

std::string SceneManager::activeSceneName() const {
  Scene* s = world_.activeScene();
  return s ? s->name() : std::string();
}

void SceneManager::UnloadAllBut(Scene* keep) {
  for (Scene* s : world_.scenes())
    if (s != keep && s != world_.persistentScene()) world_.UnloadScene(s);
}

Scene* SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single)
    if (Scene* held = ShowPreloaded(name)) return held;
  std::string file = SceneFile(name);
  if (file.empty()) {
    Log::Error("scene not found: \"", name, "\"");
    return nullptr;
  }
  ParseError err;
  auto json = LoadContentFile(file, &err);
  if (!json) {
    ReportFatalContentError(err);
    return nullptr;
  }
  // Reached only after the file has parsed, so a missing or broken file leaves the current scenes
  // and the running loads as they were.
  if (mode == LoadSceneMode::Single) AbandonAllLoads();
  Scene* previous = world_.activeScene();
  Scene* scene = world_.CreateScene(name);
  if (mode == LoadSceneMode::Single) {
    UnloadAllBut(scene);
    world_.SetActiveScene(scene);
  } else if (previous) {
    // An additive load leaves the scene that was active before it active.
    world_.SetActiveScene(previous);
  }
  {
    World::BuildScope awakeAfterLinks(world_);
    SceneBuilder builder(world_, assets_);
    builder.BeginScene(*json, file, *scene);
    builder.Finish();
  }
  return scene;
}

void SceneManager::AbandonAllLoads() {
  // Scenes they began go with the scenes the replacing load replaces.
  for (auto* list : {&loads_, &preloads_}) {
    for (auto& l : *list) Abandon(*l);
    list->clear();
  }
}

Scene* SceneManager::ShowPreloaded(const std::string& name) {
  auto it = std::find_if(preloads_.begin(), preloads_.end(),
                         [&](const auto& l) { return l->name_ == name && !l->done_; });
  if (it == preloads_.end()) return nullptr;
  std::shared_ptr<SceneLoad> load = *it;
  preloads_.erase(it);
  // valid() turns false once Advance has taken the result, and such a future must not be waited
  // on. Waiting here also keeps the loop below from spinning until the parse is ready.
  if (load->parse_->parsing.valid()) load->parse_->parsing.wait();
  while (!load->built_ && !load->done_) Advance(*load);
  // The preload ended without a scene to show, for example because its file did not parse. Null
  // sends LoadSceneNow on to an ordinary load.
  if (load->done_) return nullptr;
  AbandonAllLoads();
  load->allowSceneActivation = true;
  Activate(*load);
  return load->scene_;
}

Scene* SceneManager::LoadFirstScene() {
  std::string first = FirstSceneName();
  if (first.empty()) {
    Log::Error("content names no scene to start from (scenes/index.json)");
    return nullptr;
  }
  return LoadSceneNow(first);
}

// Only queued, so the scenes in use stay loaded until EndOfFrame; a wrong name is reported there,
// not here.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  pendingLoads_.emplace_back(name, mode);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode) {
  auto load = StartLoad(name, mode);
  if (load) loads_.push_back(load);
  return load;
}

std::shared_ptr<SceneLoad> SceneManager::Preload(const std::string& name) {
  // Asking again for a scene that is already preloading returns the same load instead of starting
  // a second parse.
  for (const auto& l : preloads_)
    if (l->name_ == name) return l;
  auto load = StartLoad(name, LoadSceneMode::Single);
  if (!load) return nullptr;
  load->allowSceneActivation = false;
  preloads_.push_back(load);
  return load;
}

std::shared_ptr<SceneLoad> SceneManager::StartLoad(const std::string& name, LoadSceneMode mode) {
  std::string file = SceneFile(name);
  if (file.empty()) {
    Log::Error("scene not found: \"", name, "\"");
    return nullptr;
  }
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  load->file_ = file;
  load->mode_ = mode;
  // The job gets its own copy of the path and touches neither the load nor the world; Advance does
  // the world work after the parse.
  load->parse_->parsing = StartBackground([file] {
    ParseError err;
    auto json = LoadContentFile(file, &err);
    return std::make_pair(std::move(json), err);
  });
  return load;
}

bool SceneManager::UnloadSceneAsync(const std::string& name) {
  Scene* s = world_.FindScene(name);
  if (!s || s == world_.persistentScene()) {
    Log::Error("UnloadSceneAsync: no loaded scene \"", name, "\"");
    return false;
  }
  UnloadSceneAsync(s);
  return true;
}

void SceneManager::UnloadSceneAsync(Scene* scene) {
  if (scene &&
      std::find(pendingUnloads_.begin(), pendingUnloads_.end(), scene) == pendingUnloads_.end())
    pendingUnloads_.push_back(scene);
}

void SceneManager::EndOfFrame() {
  // The list is taken first, so requests made while these unloads run wait for the next call. The
  // loads below are taken the same way.
  auto unloads = std::move(pendingUnloads_);
  pendingUnloads_.clear();
  for (Scene* s : unloads) {
    auto scenes = world_.scenes();
    // The scene may have gone since it was queued, so the pointer is looked up among the live
    // scenes before it is used.
    if (std::find(scenes.begin(), scenes.end(), s) != scenes.end()) world_.UnloadScene(s);
  }
  auto loads = std::move(pendingLoads_);
  pendingLoads_.clear();
  for (auto& [name, mode] : loads) LoadSceneNow(name, mode);
  // Preloads are built beside them and wait to be shown.
  for (auto& p : preloads_) Advance(*p);
  std::erase_if(preloads_, [](const auto& p) { return p->done_; });
  // Background loads run one at a time, in the order they were asked for.
  while (!loads_.empty()) {
    SceneLoad& load = *loads_.front();
    Advance(load);
    // A load that is still parsing, building or waiting for allowSceneActivation holds back those
    // behind it. When the front one is done, the next gets its first step in the same frame.
    if (!load.done_) break;
    loads_.erase(loads_.begin());
  }
}

// Moves a load on by one step: poll the parse, then create the scene and queue its roots, then
// build a slice per call. The call that builds the last slice also runs Finish, and activates the
// scene if that is allowed; otherwise later calls only check whether it has become so.
void SceneManager::Advance(SceneLoad& load) {
  if (load.done_) return;
  if (!load.parse_->json && !load.builder_) {
    // A zero wait only polls, so a slow parse does not stall the frame.
    if (load.parse_->parsing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    auto [json, err] = load.parse_->parsing.get();
    if (!json) {
      load.done_ = true;
      ReportFatalContentError(err);
      return;
    }
    load.parse_->json = std::move(json);
    load.scene_ = world_.CreateScene(load.name_);
    load.builder_ = std::make_unique<SceneBuilder>(world_, assets_);
    load.builder_->BeginScene(*load.parse_->json, load.file_, *load.scene_, /*holdInactive=*/true);
    load.progress_ = kParsed;
    return;
  }
  auto scenes = world_.scenes();
  if (std::find(scenes.begin(), scenes.end(), load.scene_) == scenes.end()) {
    // Unloaded by someone while it was being built or held.
    Abandon(load);
    return;
  }
  if (!load.built_) {
    bool finished = load.builder_->Build(nodesPerFrame_);
    // At least 1, so a scene without nodes does not divide by zero. With 50 of 200 nodes built,
    // progress is 0.1 + 0.8 * 0.25 = 0.3.
    int queued = std::max(1, load.builder_->nodesQueued());
    load.progress_ =
        kParsed + (kBuilt - kParsed) * std::min(1.0f, float(load.builder_->nodesBuilt()) / queued);
    if (!finished) return;
    load.builder_->Finish();
    load.built_ = true;
    load.progress_ = kBuilt;
  }
  if (load.allowSceneActivation) Activate(load);
}

// Empty unless the scene is fully built and still held, as Activate and Abandon both drop the
// builder.
std::vector<Node*> SceneLoad::rootsToShow() const {
  if (!built_ || done_ || !builder_) return {};
  return builder_->RootsToShow();
}

// Drops the builder before the JSON its queue points into. The scene itself is not unloaded here,
// only forgotten.
void SceneManager::Abandon(SceneLoad& load) {
  load.builder_.reset();
  load.parse_->json.reset();
  load.scene_ = nullptr;
  load.done_ = true;
}

// Needs a load that is built and finished. The old scenes are unloaded before the held roots wake,
// so the two sets are not active together in Single mode. That unload also takes scenes other
// loads have begun.
void SceneManager::Activate(SceneLoad& load) {
  if (load.mode_ == LoadSceneMode::Single) {
    UnloadAllBut(load.scene_);
    world_.SetActiveScene(load.scene_);
  }
  load.builder_->ActivateRoots();
  load.builder_.reset();
  load.parse_->json.reset();
  load.progress_ = 1;
  load.done_ = true;
}

}  // namespace tt
