#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/Object.h"
#include "engine/reflection/JsonFwd.h"

namespace tt {

class AssetDatabase;
class Component;
class Node;
class Scene;
class World;

/// One thing wrong in a content file: the file, a JSON pointer into it, and what.
struct ContentProblem {
  std::string file;
  std::string jsonPath;
  std::string message;
  std::string ToString() const { return file + ": " + jsonPath + ": " + message; }
};

/// An asset a content file names, where it names it.
struct AssetUse {
  std::type_index type;
  std::string name;
  std::string file;
  std::string jsonPath;
};

struct ParseError;
/// A file that does not parse, as a problem naming its line and column.
void AddParseProblem(const ParseError& err, std::vector<ContentProblem>& out);

/// What node paths in a file are relative to: a prefab's root node ("" or "." is the
/// root itself, "a/b" a descendant), or a scene (the first name is one of its roots).
struct PathScope {
  Node* root = nullptr;
  Scene* scene = nullptr;
  std::string file;

  Node* Resolve(std::string_view path) const;
};

/// Reading state shared by the field codecs while a file is built.
class ReadContext {
 public:
  ReadContext(World& world, AssetDatabase* assets) : world_(world), assets_(assets) {}

  World& world() const { return world_; }
  AssetDatabase* assets() const { return assets_; }

  /// Problems are always logged; with a sink they are also collected (the validator).
  void SetProblemSink(std::vector<ContentProblem>* sink) { problems_ = sink; }
  /// With a sink, every asset found by name is noted there (the validator's checks across
  /// files).
  void SetAssetUseSink(std::vector<AssetUse>* sink) { assetUses_ = sink; }
  void NoteAssetUse(std::type_index type, const std::string& name);
  void Error(const std::string& message);
  int errorCount() const { return errors_; }

  void Push(std::string_view key) { segments_.push_back({key, -1}); }
  void Push(size_t index) { segments_.push_back({{}, static_cast<long>(index)}); }
  void Pop() { segments_.pop_back(); }
  std::string JsonPath() const;
  /// Continues at a JSON pointer saved earlier, in a given scope.
  void Resume(std::shared_ptr<PathScope> scope, std::string jsonPath) {
    scope_ = std::move(scope);
    segments_.clear();
    pathPrefix_ = std::move(jsonPath);
  }

  const std::shared_ptr<PathScope>& scope() const { return scope_; }
  /// Enters another file (a nested prefab): paths, scope and JSON pointer start afresh.
  struct FileFrame {
    std::shared_ptr<PathScope> scope;
    std::vector<std::pair<std::string_view, long>> segments;
    std::string pathPrefix;
  };
  FileFrame EnterFile(std::shared_ptr<PathScope> scope);
  void LeaveFile(FileFrame previous);

  /// The component whose fields are being read (events record their bindings on it).
  Component* component() const { return component_; }
  std::string_view field() const { return field_; }
  void SetOwner(Component* c, std::string_view field) {
    component_ = c;
    field_ = field;
  }

  /// Runs `fn` once the whole tree is built (references need every node to exist), with
  /// the scope, owner and JSON pointer of the moment it was deferred.
  void Defer(std::function<void(ReadContext&)> fn);
  void RunDeferred();

  /// Objects and assets a copy refers to outside the copied tree (Instantiate of a live
  /// node), referenced from the JSON as {"$external": index}.
  std::vector<Ref<Object>> externalObjects;
  std::vector<std::shared_ptr<void>> externalAssets;

 private:
  struct Deferred {
    std::function<void(ReadContext&)> fn;
    std::shared_ptr<PathScope> scope;
    std::string jsonPath;
    Ref<Component> component;
    bool hadComponent;
    std::string field;
  };
  World& world_;
  AssetDatabase* assets_;
  std::vector<ContentProblem>* problems_ = nullptr;
  std::vector<AssetUse>* assetUses_ = nullptr;
  int errors_ = 0;
  std::vector<std::pair<std::string_view, long>> segments_;
  std::string pathPrefix_;  // the JSON pointer of a deferred entry being run
  std::shared_ptr<PathScope> scope_ = std::make_shared<PathScope>();
  Component* component_ = nullptr;
  std::string_view field_;
  std::vector<Deferred> deferred_;
};

/// Writing state shared by the field codecs while a tree is dumped.
class WriteContext {
 public:
  WriteContext(World& world, AssetDatabase* assets) : world_(world), assets_(assets) {}

  World& world() const { return world_; }
  AssetDatabase* assets() const { return assets_; }

  /// Node paths are written relative to `root` (a prefab-like tree) or, without a root,
  /// to `scene`.
  const Node* root = nullptr;
  const Scene* scene = nullptr;
  /// A copy keeps references that leave the tree as they are (see ReadContext).
  bool copying = false;
  std::vector<Ref<Object>> externalObjects;
  std::vector<std::shared_ptr<void>> externalAssets;

  const Component* component = nullptr;
  std::string_view field;

  /// The path of `n` in this tree, or (copying) an external entry, or null.
  Json NodeReference(Node* n);
  /// The path of `n` when it lies in the dumped tree.
  std::optional<std::string> PathInTree(const Node* n) const;
  /// Copying: an entry that keeps `o` itself; otherwise null (with a warning).
  Json External(Object* o, const Node* where);

 private:
  World& world_;
  AssetDatabase* assets_;
};

}  // namespace tt
