#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// Every include points down the tower. The engine: base, scene, reflection, the modules,
// content loading, then render, ui and platform, then sdl. The game stands on it in the
// order its pieces build on one another: services (sound pool, analytics), core,
// characters, scenes, environment, locations, app. Rooms on one floor may include one
// another, except that a place never includes another place.

namespace tt::test {
namespace {

struct Floor {
  const char* room;
  int level;
};

constexpr Floor kFloors[] = {
    {"engine/base", 0},   {"engine/scene", 1},   {"engine/reflection", 2},
    {"engine/tween", 3},  {"engine/physics", 3}, {"engine/input", 3},
    {"engine/anim", 3},   {"engine/audio", 3},   {"engine/content", 4},
    {"engine/render", 5}, {"engine/ui", 5},      {"engine/platform", 5},
    {"engine/sdl", 6},    {"services", 10},      {"core", 11},
    {"characters", 12},   {"scenes", 13},        {"environment", 14},
    {"locations", 15},    {"app", 16},
};

/// The room of a project path: engine/<module>, locations/<place>, or the top folder.
std::string RoomOf(const std::string& path) {
  auto first = path.find('/');
  if (first == std::string::npos) return {};
  std::string top = path.substr(0, first);
  if (top != "engine" && top != "locations") return top;
  auto second = path.find('/', first + 1);
  return second == std::string::npos ? top : path.substr(0, second);
}

std::optional<int> LevelOf(const std::string& room) {
  std::string floor = room.rfind("locations/", 0) == 0 ? "locations" : room;
  for (const Floor& f : kFloors)
    if (floor == f.room) return f.level;
  return std::nullopt;
}

bool IsPlace(const std::string& room) { return room.rfind("locations/", 0) == 0; }

struct Source {
  std::string path;  ///< relative to the checkout
  std::string text;
};

/// Where an include lands, as a path from the checkout, or nothing for a header of the system
/// or of a library. A quoted path is looked for beside the including file first, as the
/// compiler does; either form may climb with "..", which is read away before the room is.
std::optional<std::string> IncludedPath(const std::string& from, const std::string& spelled,
                                        bool angled) {
  namespace fs = std::filesystem;
  bool relative = !angled && (spelled.find('/') == std::string::npos ||
                              spelled.rfind("./", 0) == 0 || spelled.rfind("../", 0) == 0);
  fs::path path = relative ? fs::path(from).parent_path() / spelled : fs::path(spelled);
  std::string normal = path.lexically_normal().generic_string();
  if (angled && !LevelOf(RoomOf(normal)) && normal.rfind("..", 0) != 0) {
    std::string top = normal.substr(0, normal.find('/'));
    if (top != "tests" && top != "tools" && top != "bench" && top != "fuzz") return std::nullopt;
  }
  return normal;
}

/// One line per include that runs up the tower, sideways between places, or out of the
/// product into a folder that is not on it (tests, tools, or above the checkout).
std::vector<std::string> UpwardIncludes(const std::vector<Source>& sources) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::vector<std::string> found;
  for (const Source& s : sources) {
    std::string from = RoomOf(s.path);
    std::optional<int> fromLevel = LevelOf(from);
    if (!fromLevel) continue;
    std::istringstream lines(s.text);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      std::string spelled = m[2];
      std::optional<std::string> target = IncludedPath(s.path, spelled, m[1] == "<");
      if (!target) continue;
      std::string to = RoomOf(*target);
      std::optional<int> toLevel = LevelOf(to);
      bool bad = !toLevel || *toLevel > *fromLevel || (IsPlace(from) && IsPlace(to) && from != to);
      if (bad) found.push_back(s.path + ":" + std::to_string(n) + " includes " + spelled);
    }
  }
  return found;
}

TEST(IncludeFloors, OnlyIncludesThatRunDownOrAlongAFloorPass) {
  struct Case {
    const char* path;
    const char* include;  ///< as written after #include
    bool upward;
  };
  const Case cases[] = {
      {"engine/scene/Node.cpp", "\"engine/base/Log.h\"", false},
      {"engine/ui/Image.cpp", "\"engine/render/Sprite.h\"", false},        // same floor
      {"engine/physics/Collider.cpp", "\"engine/tween/Tween.h\"", false},  // same floor
      {"engine/anim/Slot.cpp", "\"engine/render/SpriteRenderer.h\"", true},
      {"engine/reflection/TypeInfo.cpp", "\"engine/content/Prefab.h\"", true},
      {"engine/sdl/SdlWindow.cpp", "\"core/OrderContrl.h\"", true},  // engine below game
      {"engine/base/Log.h", "\"tests/support/AppRun.h\"", true},     // not on the tower
      {"core/OrderContrl.h", "\"characters/character.h\"", true},
      {"characters/Cloth.cpp", "\"core/OrderContrl.h\"", false},
      {"services/SoundPool.cpp", "\"core/ObjType.h\"", true},
      {"locations/barn/Nest.cpp", "\"locations/barn/Hen.h\"", false},
      {"locations/barn/Nest.cpp", "\"locations/home/Oven.h\"", true},  // place to place
      {"locations/barn/Nest.cpp", "\"environment/ambient/Bees.h\"", false},
      {"environment/ambient/Bees.cpp", "\"locations/barn/Hen.h\"", true},
      {"app/Runner.cpp", "\"locations/home/Oven.h\"", false},
      {"core/ObjType.cpp", "\"ObjTypeNames.h\"", false},  // beside it
      // the angle form names our own headers as well as the system's
      {"core/OrderContrl.h", "<characters/character.h>", true},
      {"characters/Cloth.cpp", "<core/OrderContrl.h>", false},
      {"engine/base/Log.h", "<tests/support/AppRun.h>", true},
      {"core/OrderContrl.h", "<vector>", false},
      {"core/OrderContrl.h", "<nlohmann/json.hpp>", false},
      {"engine/sdl/SdlWindow.cpp", "<SDL2/SDL.h>", false},
      // climbing is read away before the room is
      {"core/OrderContrl.h", "\"core/../characters/character.h\"", true},
      {"core/OrderContrl.h", "\"../characters/character.h\"", true},
      {"core/OrderContrl.h", "<core/../characters/character.h>", true},
      {"locations/barn/Nest.cpp", "\"../home/Oven.h\"", true},
      {"locations/barn/Nest.cpp", "\"./Hen.h\"", false},
      {"characters/Cloth.cpp", "\"../core/OrderContrl.h\"", false},
      {"core/OrderContrl.h", "\"../../outside/x.h\"", true},  // above the checkout
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " -> " + c.include);
    std::string text =
        "#pragma once\n#include <vector>\n  #  include " + std::string(c.include) + "\n";
    auto found = UpwardIncludes({{c.path, text}});
    EXPECT_EQ(found.size(), c.upward ? 1u : 0u);
    if (c.upward && found.size() == 1) {
      std::string spelled(c.include + 1, std::strlen(c.include) - 2);
      EXPECT_EQ(found[0], std::string(c.path) + ":3 includes " + spelled);
    }
  }
}

/// What the files under `tops` include that runs up the tower, one line each.
std::string UpwardIncludesUnder(std::initializer_list<const char*> tops) {
  std::vector<Source> sources;
  for (const char* top : tops) {
    if (!std::filesystem::exists(top)) continue;
    for (auto& e : std::filesystem::recursive_directory_iterator(top)) {
      auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(e.path());
      sources.push_back({e.path().generic_string(), {std::istreambuf_iterator<char>(in), {}}});
    }
  }
  if (sources.size() < 10) return "\n  too few sources: run from the checkout (ctest does)";
  std::string report;
  for (auto& line : UpwardIncludes(sources)) report += "\n  " + line;
  return report;
}

TEST(IncludeFloors, NoEngineFileIncludesUpTheTower) {
  std::string report = UpwardIncludesUnder({"engine"});
  EXPECT_TRUE(report.empty()) << "includes that run up the tower:" << report;
}

TEST(IncludeFloors, NoGameFileIncludesUpTheTower) {
  std::string report = UpwardIncludesUnder(
      {"services", "core", "characters", "scenes", "environment", "locations", "app"});
  EXPECT_TRUE(report.empty()) << "includes that run up the tower:" << report;
}

}  // namespace
}  // namespace tt::test
