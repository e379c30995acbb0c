#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tt {

struct AssetFile;

/// Assets by name under the content folder. Each asset type is a kind with the folders
/// and extensions it is looked up in, and a loader set by the module that owns the type,
/// so this database needs no asset type's header. A folder "Sound/=sound/generated/" maps
/// names that start with "Sound/" into that folder. Loaded assets are cached by name.
/// Main thread only.
class AssetDatabase {
 public:
  explicit AssetDatabase(std::filesystem::path contentRoot);
  ~AssetDatabase();

  /// The database content is read through by default (set by the program at start-up).
  static AssetDatabase* Current();
  /// Sets up a kind in every database made after this call; modules that own an asset
  /// type call it at static initialisation (see TT_REGISTER_ASSET_KIND).
  static bool AddKindSetup(std::function<void(AssetDatabase&)> setup);
  void MakeCurrent();
  const std::filesystem::path& root() const { return root_; }

  template <class T>
  void RegisterKind(std::string kind, std::vector<std::string> folders,
                    std::vector<std::string> extensions) {
    RegisterKind(typeid(T), std::move(kind), std::move(folders), std::move(extensions));
  }
  template <class T>
  void SetLoader(std::function<std::shared_ptr<T>(const AssetFile&)> load) {
    SetLoader(typeid(T), [load = std::move(load)](const AssetFile& f) -> std::shared_ptr<void> {
      return load(f);
    });
  }
  /// What a missing name yields instead of none (a silent clip keeps sound numbering).
  template <class T>
  void SetStandIn(std::function<std::shared_ptr<T>(const std::string& name)> make) {
    SetStandIn(typeid(T), [make = std::move(make)](const std::string& n) -> std::shared_ptr<void> {
      return make(n);
    });
  }

  /// The asset of that name; a missing one logs an error naming it and yields the
  /// kind's stand-in or none.
  template <class T>
  std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(Load(typeid(T), name, nullptr));
  }
  /// As Load, but silent: `found` tells whether the name exists.
  template <class T>
  std::shared_ptr<T> TryLoad(const std::string& name, bool& found) {
    return std::static_pointer_cast<T>(Load(typeid(T), name, &found));
  }
  /// Every asset of the kind directly in `folder` ("yifu/" + a garment), by name order.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& p : LoadAll(typeid(T), folder)) out.push_back(std::static_pointer_cast<T>(p));
    return out;
  }
  template <class T>
  std::string KindName() const {
    return KindName(typeid(T));
  }

  /// The name an asset was loaded under ("" when it did not come from here).
  std::string NameOf(const void* asset) const;
  /// The file a name maps to, without loading it.
  std::optional<AssetFile> FindFile(std::type_index type, const std::string& name) const;
  /// Every name of a kind (the validator and tools walk them).
  std::vector<std::string> Names(std::type_index type) const;
  /// The types of every kind set up in this database.
  std::vector<std::type_index> KindTypes() const;

  std::shared_ptr<void> Load(std::type_index type, const std::string& name, bool* found);
  std::vector<std::shared_ptr<void>> LoadAll(std::type_index type, const std::string& folder);
  std::string KindName(std::type_index type) const;
  void RegisterKind(std::type_index type, std::string kind, std::vector<std::string> folders,
                    std::vector<std::string> extensions);
  void SetLoader(std::type_index type, std::function<std::shared_ptr<void>(const AssetFile&)> load);
  void SetStandIn(std::type_index type,
                  std::function<std::shared_ptr<void>(const std::string&)> make);

 private:
  struct Folder {
    std::string prefix;  // names starting with it are looked up in `path`, without it
    std::string path;
  };
  struct Kind {
    std::string name;
    std::vector<Folder> folders;
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const AssetFile&)> load;
    std::function<std::shared_ptr<void>(const std::string&)> standIn;
    std::unordered_map<std::string, std::shared_ptr<void>> cache;
  };
  const Kind* FindKind(std::type_index type) const;
  Kind* FindKind(std::type_index type);
  std::shared_ptr<void> LoadFile(Kind& kind, const AssetFile& file);

  std::filesystem::path root_;
  std::unordered_map<std::type_index, Kind> kinds_;
  std::unordered_map<const void*, std::string> names_;
};

}  // namespace tt

/// Registers an asset kind beside its type: `fn` is a function taking AssetDatabase&.
#define TT_REGISTER_ASSET_KIND(id, fn) \
  [[maybe_unused]] static const bool tt_asset_kind_##id = ::tt::AssetDatabase::AddKindSetup(fn)
