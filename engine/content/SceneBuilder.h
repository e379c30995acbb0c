#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Prefab.h"
#include "engine/reflection/ContentContext.h"

namespace tt {

class AssetDatabase;
class Node;
class Scene;
class World;

/// Builds nodes and components from scene and prefab JSON (docs/content-format.md).
/// Problems are logged with file and JSON pointer and the rest is built. Work is a
/// queue of nodes, so a scene can be built a slice at a time; references and event
/// bindings are resolved by Finish, once every node exists.
class SceneBuilder {
 public:
  SceneBuilder(World& world, AssetDatabase* assets);

  ReadContext& context() { return cx_; }

  /// Queues every root of a scene file; roots are made in `scene`. With `holdInactive`
  /// the roots stay inactive (their authored flags are applied by ActivateRoots).
  void BeginScene(const Json& file, const std::string& fileName, Scene& scene,
                  bool holdInactive = false);
  /// Builds up to `budget` nodes of the queue; true when the queue is empty.
  bool Build(int budget);
  int nodesQueued() const { return nodesQueued_; }
  int nodesBuilt() const { return nodesBuilt_; }
  /// Resolves references and bindings. Call once, after the last Build.
  void Finish();
  void ActivateRoots();
  /// The held roots that ActivateRoots will show.
  std::vector<Node*> RootsToShow() const;

  /// Builds a whole prefab under `parent` (a root of the active scene when null).
  Node* BuildPrefab(const Prefab& prefab, Node* parent);
  /// Builds one node tree from JSON under `parent`, paths relative to the new node.
  Node* BuildTree(const Json& node, const std::string& fileName, Node* parent);

 private:
  struct Item {
    const Json* json;
    Ref<Node> parent;
    bool isRoot;
    std::shared_ptr<PathScope> scope;
    std::string jsonPath;
    int depth = 0;  ///< levels below its file's roots
  };
  Node* BuildItem(const Item& item);
  Node* MakeNode(const Json& j, Node* parent, bool isRoot);
  void ReadNode(const Json& j, Node& n, bool isInstance);
  void ReadComponents(const Json& list, Node& n);
  void ReadComponentFields(const Json& fields, Component& c);
  Node* Instance(const Json& j, Node* parent, bool isRoot);
  std::shared_ptr<Prefab> LoadInstancePrefab(const Json& name);
  Node* BuildTreeIn(const Json& j, Node* parent, bool isRoot,
                    const std::shared_ptr<PathScope>& scope, int depth = 0);
  void ApplyOverrides(const Json& list, Node& instanceRoot);
  void QueueChildren(const Json& j, Node& n, const std::shared_ptr<PathScope>& scope,
                     const std::string& jsonPath, int depth);
  /// False (reported) when children at `depth` would nest too deep.
  bool DepthAllowed(int depth);
  int CountNodes(const Json& j, int depth = 0) const;

  World& world_;
  AssetDatabase* assets_;
  ReadContext cx_;
  Scene* scene_ = nullptr;
  bool holdInactive_ = false;
  std::deque<Item> queue_;
  std::vector<std::pair<Ref<Node>, bool>> heldRoots_;
  std::vector<std::string> prefabStack_;  // instances being built, to refuse cycles
  std::vector<std::shared_ptr<Prefab>> keepAlive_;
  int nodesQueued_ = 0;
  int nodesBuilt_ = 0;
};

}  // namespace tt
