#include "engine/content/Validator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/content/Prefab.h"
#include "engine/content/SceneBuilder.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_regular_file() && it->path().extension() == ".json") out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

void ParseProblem(const ParseError& err, std::vector<ContentProblem>& out) {
  std::string where = err.line > 0 ? "line " + std::to_string(err.line) + ", column " +
                                         std::to_string(err.column) + ": "
                                   : std::string();
  out.push_back({err.file, "", where + err.reason});
}

void ValidateScene(const std::filesystem::path& file, AssetDatabase& assets,
                   std::vector<ContentProblem>& out) {
  ParseError err;
  auto json = LoadContentFile(file, &err);
  if (!json) return ParseProblem(err, out);
  World world;
  Scene* scene = world.CreateScene(file.stem().string());
  SceneBuilder builder(world, &assets);
  builder.context().SetProblemSink(&out);
  builder.BeginScene(*json, file.string(), *scene, /*holdInactive=*/true);
  builder.Finish();
}

void ValidatePrefab(const std::filesystem::path& file, const std::string& name,
                    AssetDatabase& assets, std::vector<ContentProblem>& out) {
  ParseError err;
  auto json = LoadContentFile(file, &err);
  if (!json) return ParseProblem(err, out);
  World world;
  // Built under an inactive holder, so no component wakes.
  Node* holder = world.CreateNode("validator");
  holder->SetActive(false);
  Prefab prefab{name, file.string(), std::move(*json)};
  SceneBuilder builder(world, &assets);
  builder.context().SetProblemSink(&out);
  // The database's copy would be the same file; an instance of it reads through there.
  if (!builder.BuildPrefab(prefab, holder) && out.empty())
    out.push_back({file.string(), "", "the prefab builds nothing"});
  builder.Finish();
}

void ValidateIndex(AssetDatabase& assets, std::vector<ContentProblem>& out) {
  auto path = assets.root() / "scenes" / "index.json";
  ParseError err;
  auto index = LoadContentFile(path, &err);
  if (!index) return ParseProblem(err, out);
  auto list = index->is_object() ? index->find("scenes") : index->end();
  if (list == index->end() || !list->is_array() || list->empty()) {
    out.push_back({path.string(), "/scenes", "must list at least one scene name"});
    return;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& n = (*list)[i];
    std::error_code ec;
    if (!n.is_string() || !std::filesystem::is_regular_file(
                              assets.root() / "scenes" / (n.get<std::string>() + ".json"), ec))
      out.push_back(
          {path.string(), "/scenes/" + std::to_string(i), "no scene file for " + n.dump()});
  }
}

}  // namespace

std::vector<ContentProblem> ValidateContent(AssetDatabase& assets) {
  std::vector<ContentProblem> problems;
  // Missing files are reported as problems here, not as a stop of the program.
  SetFatalContentHandler([](const ParseError&) {});
  ValidateIndex(assets, problems);
  for (auto& f : JsonFiles(assets.root() / "scenes"))
    if (f.filename() != "index.json") ValidateScene(f, assets, problems);
  auto prefabRoot = assets.root() / "prefabs";
  for (auto& f : JsonFiles(prefabRoot)) {
    auto name = std::filesystem::relative(f, prefabRoot);
    name.replace_extension();
    ValidatePrefab(f, name.generic_string(), assets, problems);
  }
  SetFatalContentHandler(nullptr);
  return problems;
}

int RunValidator(const std::filesystem::path& contentRoot, std::ostream& out) {
  AssetDatabase assets(contentRoot);
  assets.MakeCurrent();
  Log::SetConsole(false);
  auto problems = ValidateContent(assets);
  Log::SetConsole(true);
  for (auto& p : problems) out << p.ToString() << "\n";
  out << (problems.empty() ? "content is valid" : std::to_string(problems.size()) + " problem(s)")
      << " (" << contentRoot.string() << ")\n";
  return problems.empty() ? 0 : 1;
}

}  // namespace tt
