/*
 * Turns a type and an asset name into a loaded object through a per-type table of folders,
 * extensions and functions. Load answers from the kind's cache first, then lets FindFile probe the
 * disk and passes a hit to LoadFile, which runs the loader and records the result in both the
 * cache and the reverse map that NameOf reads. LoadAll lists one directory and sends each name
 * back through Load, while Names walks the folders without loading anything. Setups must be added
 * before a database is constructed, since the constructor runs them once.
 */
#include "engine/reflection/AssetDatabase.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflection/AssetFile.h"

namespace tt {
namespace {

AssetDatabase* g_current = nullptr;

// Names come from content and from data files; none may leave the content folder.
bool IsSafeName(const std::string& name) {
  // A backslash separates folders on one platform and is an ordinary character on another, so it
  // is refused before the name is split into parts.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  std::filesystem::path p(name);
  // Whole parts are compared: "a/../b" is refused, "a..b" passes.
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

std::vector<std::function<void(AssetDatabase&)>>& KindSetups() {
  // A function-local static exists from its first use, so setups can be added during static
  // initialisation whatever order the source files are initialised in.
  static std::vector<std::function<void(AssetDatabase&)>> setups;
  return setups;
}

}  // namespace

bool AssetDatabase::AddKindSetup(std::function<void(AssetDatabase&)> setup) {
  KindSetups().push_back(std::move(setup));
  return true;
}

AssetDatabase::AssetDatabase(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {
  for (auto& setup : KindSetups()) setup(*this);
  // The first database made becomes the current one; a later one has to call MakeCurrent.
  if (!g_current) g_current = this;
}

AssetDatabase::~AssetDatabase() {
  // No other living database is promoted, so Current returns null until one is made current or
  // constructed.
  if (g_current == this) g_current = nullptr;
}

AssetDatabase* AssetDatabase::Current() { return g_current; }
void AssetDatabase::MakeCurrent() { g_current = this; }

void AssetDatabase::RegisterKind(std::type_index type, std::string kind,
                                 std::vector<std::string> folders,
                                 std::vector<std::string> extensions) {
  // operator[] creates a missing entry, so RegisterKind, SetLoader and SetStandIn may come in any
  // order. Registering a type again replaces its name, folders and extensions but keeps its
  // functions and cache.
  Kind& k = kinds_[type];
  k.name = std::move(kind);
  k.folders.clear();
  for (auto& f : folders) {
    // "Sound/=sound/generated/" splits into the prefix "Sound/" and the path "sound/generated/".
    // Without '=' the prefix is empty, which matches every name.
    auto eq = f.find('=');
    if (eq == std::string::npos)
      k.folders.push_back({"", f});
    else
      k.folders.push_back({f.substr(0, eq), f.substr(eq + 1)});
  }
  k.extensions = std::move(extensions);
}

void AssetDatabase::SetLoader(std::type_index type,
                              std::function<std::shared_ptr<void>(const AssetFile&)> load) {
  kinds_[type].load = std::move(load);
}

void AssetDatabase::SetStandIn(std::type_index type,
                               std::function<std::shared_ptr<void>(const std::string&)> make) {
  kinds_[type].standIn = std::move(make);
}

const AssetDatabase::Kind* AssetDatabase::FindKind(std::type_index type) const {
  auto it = kinds_.find(type);
  return it == kinds_.end() ? nullptr : &it->second;
}

AssetDatabase::Kind* AssetDatabase::FindKind(std::type_index type) {
  auto it = kinds_.find(type);
  return it == kinds_.end() ? nullptr : &it->second;
}

std::string AssetDatabase::KindName(std::type_index type) const {
  const Kind* k = FindKind(type);
  return k ? k->name : std::string("asset");
}

std::optional<AssetFile> AssetDatabase::FindFile(std::type_index type,
                                                 const std::string& name) const {
  const Kind* k = FindKind(type);
  if (!k || !IsSafeName(name)) return std::nullopt;
  // The first existing file wins, so the registered order of folders, then of extensions, decides
  // between candidates.
  for (auto& folder : k->folders) {
    if (name.compare(0, folder.prefix.size(), folder.prefix) != 0) continue;
    std::string rest = name.substr(folder.prefix.size());
    for (auto& ext : k->extensions) {
      // With the folder above, "Sound/hit" and ".wav" probe "sound/generated/hit.wav" under the
      // root. The strings are joined as they stand, so a path needs its trailing slash and an
      // extension its dot.
      std::filesystem::path p = root_ / (folder.path + rest + ext);
      std::error_code ec;
      if (!std::filesystem::is_regular_file(p, ec)) continue;
      AssetFile f{name, p, nullptr};
      std::filesystem::path metaPath = p;
      // The suffix follows the full file name, as in "hit.wav.meta". A sidecar that does not parse
      // is logged and the asset is still found, with null metadata.
      metaPath += ".meta";
      if (std::filesystem::is_regular_file(metaPath, ec)) {
        ParseError err;
        auto meta = LoadContentFile(metaPath, &err);
        if (meta)
          f.meta = std::move(*meta);
        else
          Log::Error("asset metadata does not parse: ", err.ToString());
      }
      return f;
    }
  }
  return std::nullopt;
}

std::shared_ptr<void> AssetDatabase::LoadFile(Kind& kind, const AssetFile& file) {
  auto cached = kind.cache.find(file.name);
  if (cached != kind.cache.end()) return cached->second;
  if (!kind.load) {
    Log::Error("no loader is set for ", kind.name, " assets (\"", file.name, "\")");
    return nullptr;
  }
  auto asset = kind.load(file);
  // A failed load is not cached, so the next request runs the loader again.
  if (!asset) return nullptr;
  kind.cache.emplace(file.name, asset);
  // The cache entry keeps the asset alive, so its address cannot pass to another object and make
  // NameOf answer wrongly.
  names_[asset.get()] = file.name;
  return asset;
}

std::shared_ptr<void> AssetDatabase::Load(std::type_index type, const std::string& name,
                                          bool* found) {
  Kind* k = FindKind(type);
  if (!k) {
    Log::Error("no asset kind is registered for \"", name, "\"");
    if (found) *found = false;
    return nullptr;
  }
  auto cached = k->cache.find(name);
  if (cached != k->cache.end()) {
    if (found) *found = true;
    return cached->second;
  }
  auto file = FindFile(type, name);
  if (found) *found = file.has_value();
  if (file) return LoadFile(*k, *file);
  // A caller that passes `found` handles the miss itself, so only a null `found` logs it.
  if (!found) Log::Error(k->name, " not found: \"", name, "\"");
  return k->standIn ? k->standIn(name) : nullptr;
}

std::vector<std::shared_ptr<void>> AssetDatabase::LoadAll(std::type_index type,
                                                          const std::string& folder) {
  std::vector<std::shared_ptr<void>> out;
  Kind* k = FindKind(type);
  std::string prefix = folder;
  // The slash lets the folder be compared with root prefixes and joined to file stems: "yifu"
  // becomes "yifu/".
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  if (!k || (!prefix.empty() && !IsSafeName(prefix))) {
    Log::Error("no assets can be listed in \"", folder, "\"");
    return out;
  }
  std::vector<std::string> names;
  for (auto& root : k->folders) {
    if (prefix.compare(0, root.prefix.size(), root.prefix) != 0) continue;
    std::error_code ec;
    auto dir = root_ / (root.path + prefix.substr(root.prefix.size()));
    // A directory that cannot be opened sets `ec` and gives an empty range, so the remaining roots
    // are still searched.
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      if (!entry.is_regular_file()) continue;
      auto ext = entry.path().extension().string();
      if (std::find(k->extensions.begin(), k->extensions.end(), ext) == k->extensions.end())
        continue;
      names.push_back(prefix + entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  // One stem with two extensions, or in two roots, gives the same name twice, and Load would
  // return the same asset for both. unique drops only neighbours, hence the sort first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  if (names.empty()) Log::Error(k->name, " folder is empty or missing: \"", folder, "\"");
  for (auto& n : names)
    if (auto a = Load(type, n, nullptr)) out.push_back(std::move(a));
  return out;
}

std::vector<std::string> AssetDatabase::Names(std::type_index type) const {
  std::vector<std::string> out;
  const Kind* k = FindKind(type);
  if (!k) return out;
  for (auto& folder : k->folders) {
    std::error_code ec;
    auto base = root_ / folder.path;
    for (auto it = std::filesystem::recursive_directory_iterator(base, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (ec || !it->is_regular_file()) continue;
      auto ext = it->path().extension().string();
      if (std::find(k->extensions.begin(), k->extensions.end(), ext) == k->extensions.end())
        continue;
      // The path relative to the folder, without extension and behind the prefix, is the name
      // FindFile maps back: "sound/generated/a/b.wav" gives "Sound/a/b".
      auto rel = std::filesystem::relative(it->path(), base, ec);
      rel.replace_extension();
      out.push_back(folder.prefix + rel.generic_string());
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<std::type_index> AssetDatabase::KindTypes() const {
  std::vector<std::type_index> out;
  for (auto& [type, kind] : kinds_) out.push_back(type);
  // Problems come out in the same order on every run.
  std::sort(out.begin(), out.end(),
            [this](std::type_index a, std::type_index b) { return KindName(a) < KindName(b); });
  return out;
}

std::string AssetDatabase::NameOf(const void* asset) const {
  auto it = names_.find(asset);
  return it == names_.end() ? std::string() : it->second;
}

}  // namespace tt
