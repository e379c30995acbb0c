#pragma once
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace tt {

class AssetDatabase;
class SceneBuilder;

enum class LoadSceneMode { Single, Additive };

/// A scene being loaded in the background. Progress climbs with the work done
/// (0.1 once the file is parsed, up to 0.9 once every node is built and linked) and
/// stays at 0.9 while activation is held; activation brings it to 1 and isDone.
class SceneLoad {
 public:
  SceneLoad();
  ~SceneLoad();
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  /// While false, a built scene waits (inactive) instead of replacing the current one.
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return name_; }
  Scene* scene() const { return scene_; }
  /// Once built and held: the roots activation will show; empty before and after.
  std::vector<Node*> rootsToShow() const;

 private:
  friend class SceneManager;
  std::string name_;
  std::string file_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  struct Parse;  // the file read and parsed off the main thread, then its JSON
  std::unique_ptr<Parse> parse_;
  std::unique_ptr<SceneBuilder> builder_;
  Scene* scene_ = nullptr;
  float progress_ = 0;
  bool built_ = false;
  bool done_ = false;
};

/// Engine scenes as content files (content/scenes/<name>.json). Replacing, additive and
/// background loads, unloads, and nodes that survive loads (DontDestroyOnLoad).
class SceneManager : public WorldService {
 public:
  explicit SceneManager(World& world);
  ~SceneManager() override;

  /// The database scenes are read through (AssetDatabase::Current() by default).
  void SetAssets(AssetDatabase* assets) { assets_ = assets; }
  /// Scene names in the order content/scenes/index.json lists them; the first is the
  /// scene the program starts from.
  std::vector<std::string> SceneNames() const;
  std::string FirstSceneName() const;

  /// Loads at once; for start-up and tools, not from inside a frame's updates (a
  /// replacing load would destroy the caller). A replacing load ends the background
  /// loads in flight without a scene. Null when the scene does not exist.
  Scene* LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Start-up: loads the first scene content/scenes/index.json names (logged when none).
  Scene* LoadFirstScene();
  /// Loads at the end of the current frame.
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Reads and parses off the main thread, then builds a slice of nodes per frame.
  /// Null when the scene does not exist.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name,
                                            LoadSceneMode mode = LoadSceneMode::Single);
  /// Reads and builds the scene in the background like LoadSceneAsync, but holds it
  /// hidden and out of the queue of background loads until a replacing load of that name
  /// (LoadScene, LoadSceneNow) shows it instead of reading it again; any other replacing
  /// load drops it. For a scene that must come up within a frame. Null when the scene
  /// does not exist; the load already under way when asked twice.
  std::shared_ptr<SceneLoad> Preload(const std::string& name);
  /// Unloads the first loaded scene of that name at the end of the frame; false when
  /// there is none.
  bool UnloadSceneAsync(const std::string& name);
  void UnloadSceneAsync(Scene* scene);

  std::string activeSceneName() const;
  void DontDestroyOnLoad(Node* node) { world_.DontDestroyOnLoad(node); }
  /// How many nodes a background load builds per frame.
  void SetNodesPerFrame(int n) { nodesPerFrame_ = n > 0 ? n : 1; }

 private:
  std::string SceneFile(const std::string& name) const;
  /// A load with its file's parse started off the main thread; null when there is no
  /// such scene.
  std::shared_ptr<SceneLoad> StartLoad(const std::string& name, LoadSceneMode mode);
  /// Shows the preloaded scene of that name, built now if the background has not finished
  /// it; null when there is none (or it failed).
  Scene* ShowPreloaded(const std::string& name);
  /// A replacing load ends every other load.
  void AbandonAllLoads();
  void EndOfFrame();
  void Advance(SceneLoad& load);
  void Activate(SceneLoad& load);
  /// Ends a background load without a scene.
  void Abandon(SceneLoad& load);
  void UnloadAllBut(Scene* keep);

  World& world_;
  AssetDatabase* assets_;
  int hook_;
  int nodesPerFrame_ = 400;
  std::vector<std::pair<std::string, LoadSceneMode>> pendingLoads_;
  std::vector<Scene*> pendingUnloads_;
  std::vector<std::shared_ptr<SceneLoad>> loads_;
  std::vector<std::shared_ptr<SceneLoad>> preloads_;
};

}  // namespace tt
