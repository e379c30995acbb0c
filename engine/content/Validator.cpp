/*
 * Walks a content folder and collects what is wrong with it into one list of problems.
 * ValidateContent leads: the scene index and settings first, then each file by its folder or
 * extension, then the checks that need the gathered asset uses, and last the loading of the
 * remaining assets. Scenes and prefabs are really built, each in a World of its own that dies with
 * the function, and they report through sinks set on the builder. RunValidator wraps this for the
 * command line and turns the list into text and an exit code.
 */
#include "engine/content/Validator.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/Log.h"
#include "engine/content/ContentChecks.h"
#include "engine/content/Prefab.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/TextAsset.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/AssetFile.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

// Sorted, so the report keeps the same order whatever order the file system lists entries in. A
// folder that cannot be opened gives an empty list, since the iterator then starts at its end.
std::vector<fs::path> AllFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_regular_file()) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The roots are raw pointers into the caller's World, so this has to run before that World goes
// out of scope.
void CheckBuilt(const fs::path& file, const std::vector<Node*>& roots,
                std::vector<ContentProblem>& out) {
  for (const ContentCheck& check : ContentChecks())
    if (check.checkBuilt) check.checkBuilt(file, roots, out);
}

void ValidateScene(const fs::path& file, AssetDatabase& assets, std::vector<ContentProblem>& out,
                   std::vector<AssetUse>& uses) {
  ParseError err;
  auto json = LoadContentFile(file, &err);
  if (!json) return AddParseProblem(err, out);
  World world;
  Scene* scene = world.CreateScene(file.stem().string());
  SceneBuilder builder(world, &assets);
  // Both sinks are set before building starts, so that what turns up from the first node on lands
  // in the shared lists.
  builder.context().SetProblemSink(&out);
  builder.context().SetAssetUseSink(&uses);
  builder.BeginScene(*json, file.string(), *scene, /*holdInactive=*/true);
  builder.Finish();
  // The scene keeps ownership of its roots; this list only borrows them for the checks.
  std::vector<Node*> roots;
  for (auto& root : scene->roots()) roots.push_back(root.get());
  CheckBuilt(file, roots, out);
}

void ValidatePrefab(const fs::path& file, const std::string& name, AssetDatabase& assets,
                    std::vector<ContentProblem>& out, std::vector<AssetUse>& uses) {
  ParseError err;
  auto json = LoadContentFile(file, &err);
  if (!json) return AddParseProblem(err, out);
  World world;
  // Built under an inactive holder, so no component wakes.
  Node* holder = world.CreateNode("validator");
  holder->SetActive(false);
  // The parsed JSON moves into the prefab here, so json must not be read after this line.
  Prefab prefab{name, file.string(), std::move(*json)};
  SceneBuilder builder(world, &assets);
  builder.context().SetProblemSink(&out);
  builder.context().SetAssetUseSink(&uses);
  // The database's copy would be the same file; an instance of it reads through there.
  Node* root = builder.BuildPrefab(prefab, holder);
  if (!root && out.empty()) out.push_back({file.string(), "", "the prefab builds nothing"});
  builder.Finish();
  if (root) CheckBuilt(file, {root}, out);
}

void ValidateIndex(const fs::path& path, AssetDatabase& assets, std::vector<ContentProblem>& out) {
  ParseError err;
  auto index = LoadContentFile(path, &err);
  if (!index) return AddParseProblem(err, out);
  // An index that is not an object takes the end iterator, so a wrong top level and a missing key
  // fall into the same report below.
  auto list = index->is_object() ? index->find("scenes") : index->end();
  if (list == index->end() || !list->is_array() || list->empty()) {
    out.push_back({path.string(), "/scenes", "must list at least one scene name"});
    return;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& n = (*list)[i];
    std::error_code ec;
    // The string test comes first because get would throw on another kind. With the list ["Town",
    // 5], the second entry is reported at /scenes/1 as having no scene file for 5.
    if (!n.is_string() ||
        !fs::is_regular_file(assets.root() / "scenes" / (n.get<std::string>() + ".json"), ec))
      out.push_back(
          {path.string(), "/scenes/" + std::to_string(i), "no scene file for " + n.dump()});
  }
}

/// A sprite's sidecar: an object with an optional pivot (two numbers) and pixels per
/// unit (a positive number), beside the picture it describes.
void ValidateMeta(const fs::path& file, std::vector<ContentProblem>& out) {
  // A missing picture does not end the check: the sidecar's own keys are still examined, so one
  // run can report both.
  ParseError err;
  auto meta = LoadContentFile(file, &err);
  if (!meta) return AddParseProblem(err, out);
  fs::path described = file;
  // Only the last extension goes: tree.png.meta describes tree.png.
  described.replace_extension();
  std::error_code ec;
  if (!fs::is_regular_file(described, ec))
    out.push_back({file.string(), "",
                   "describes \"" + described.filename().string() + "\", which does not exist"});
  if (!meta->is_object()) {
    out.push_back({file.string(), "", "a sidecar is an object of pivot and pixelsPerUnit"});
    return;
  }
  // is_number guards get, which throws on a string or a list.
  auto finite = [](const Json& j) { return j.is_number() && std::isfinite(j.get<float>()); };
  for (auto it = meta->begin(); it != meta->end(); ++it) {
    const Json& v = it.value();
    if (it.key() == "pivot") {
      // The size is tested before the elements are read, so v[0] and v[1] exist whenever finite
      // sees them.
      if (!v.is_array() || v.size() != 2 || !finite(v[0]) || !finite(v[1]))
        out.push_back({file.string(), "/pivot", "a pivot is a list of 2 numbers"});
    } else if (it.key() == "pixelsPerUnit") {
      if (!finite(v) || v.get<float>() <= 0)
        out.push_back({file.string(), "/pixelsPerUnit", "must be a positive number"});
    } else {
      out.push_back({file.string(), "/" + it.key(), "unknown sidecar key \"" + it.key() + "\""});
    }
  }
}

/// Every asset of every kind the database knows (pictures, armatures, clips, texts),
/// loaded as a run would load it; a JSON one must parse first.
void ValidateAssets(AssetDatabase& assets, std::vector<ContentProblem>& out) {
  for (std::type_index type : assets.KindTypes()) {
    if (type == typeid(Prefab)) continue;  // built above, with paths and overrides
    std::set<fs::path> seen;  // a folder may be reachable under two names ("Sound/...")
    for (const std::string& name : assets.Names(type)) {
      auto file = assets.FindFile(type, name);
      // insert answers false for a path already seen under this type, so a file with two names is
      // loaded and reported once.
      if (!file || !seen.insert(file->path).second) continue;
      fs::path path = file->path;
      std::string relative = fs::relative(path, assets.root()).generic_string();
      // A file claimed by a registered check was already handed to it during the walk in
      // ValidateContent, so it is not loaded again here.
      bool checked = std::any_of(ContentChecks().begin(), ContentChecks().end(),
                                 [&](const ContentCheck& c) { return c.Claims(relative); });
      if (checked) continue;
      if (path.extension() == ".json") {
        ParseError err;
        // A file that does not parse is reported once, as a parse problem, and its load is
        // skipped.
        if (!LoadContentFile(path, &err)) {
          AddParseProblem(err, out);
          continue;
        }
      }
      CollectProblems(path, out, [&] {
        bool found = false;
        return assets.Load(type, name, &found) != nullptr;
      });
    }
  }
}

}  // namespace

std::vector<ContentProblem> ValidateContent(AssetDatabase& assets) {
  std::vector<ContentProblem> problems;
  // Missing files are reported as problems here, not as a stop of the program.
  SetFatalContentHandler([](const ParseError&) {});
  const fs::path& root = assets.root();
  ValidateIndex(root / "scenes" / "index.json", assets, problems);
  std::error_code ec;
  if (!fs::is_regular_file(root / "settings.json", ec))
    problems.push_back({(root / "settings.json").string(), "", "the settings file is missing"});
  // Filled by every scene and prefab of the walk below and read only after it, when the list is
  // complete.
  std::vector<AssetUse> uses;
  for (const fs::path& f : AllFiles(root)) {
    // generic_string gives forward slashes on every platform, which the folder prefixes below and
    // the claims of the checks rely on.
    std::string relative = fs::relative(f, root).generic_string();
    // These checks come on top of the branches below: a claimed file that is also a scene, prefab
    // or sidecar goes through both.
    for (const ContentCheck& check : ContentChecks())
      if (check.Claims(relative)) check.run(f, assets, problems);
    bool json = f.extension() == ".json";
    if (f.extension() == ".meta") {
      ValidateMeta(f, problems);
    } else if (json && relative.starts_with("scenes/")) {
      // The index lies among the scenes but is a list of names, and ValidateIndex has dealt with
      // it already.
      if (relative != "scenes/index.json") ValidateScene(f, assets, problems, uses);
    } else if (json && relative.starts_with("prefabs/")) {
      // A prefab's name is its path below prefabs without the extension: prefabs/ui/Button.json
      // becomes ui/Button.
      auto name = fs::relative(f, root / "prefabs");
      name.replace_extension();
      ValidatePrefab(f, name.generic_string(), assets, problems, uses);
    }
  }
  for (const ContentCheck& check : ContentChecks())
    if (check.checkUses) check.checkUses(uses, assets, problems);
  ValidateAssets(assets, problems);
  // Ends the silent handler set at the top. A return added before this line would have to do the
  // same, or later missing files would go unnoticed.
  SetFatalContentHandler(nullptr);
  return problems;
}

int RunValidator(const fs::path& contentRoot, std::ostream& out) {
  AssetDatabase assets(contentRoot);
  assets.MakeCurrent();
  // Console logging is off only while the content is checked, so log lines do not mix with the
  // report written to out.
  Log::SetConsole(false);
  auto problems = ValidateContent(assets);
  Log::SetConsole(true);
  for (auto& p : problems) out << p.ToString() << "\n";
  out << (problems.empty() ? "content is valid" : std::to_string(problems.size()) + " problem(s)")
      << " (" << contentRoot.string() << ")\n";
  // Serves as the process exit code, so a build script can stop on 1.
  return problems.empty() ? 0 : 1;
}

}  // namespace tt
