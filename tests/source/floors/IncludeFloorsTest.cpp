#include <gtest/gtest.h>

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

/// One line per include that runs up the tower, sideways between places, or out of the
/// product into a folder that is not on it (tests, tools...).
std::vector<std::string> UpwardIncludes(const std::vector<Source>& sources) {
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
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
      std::string target = m[1];
      if (target.find('/') == std::string::npos) continue;  // beside the including file
      std::string to = RoomOf(target);
      std::optional<int> toLevel = LevelOf(to);
      bool bad = !toLevel || *toLevel > *fromLevel || (IsPlace(from) && IsPlace(to) && from != to);
      if (bad) found.push_back(s.path + ":" + std::to_string(n) + " includes " + target);
    }
  }
  return found;
}

TEST(IncludeFloors, OnlyIncludesThatRunDownOrAlongAFloorPass) {
  struct Case {
    const char* path;
    const char* include;
    bool upward;
  };
  const Case cases[] = {
      {"engine/scene/Node.cpp", "engine/base/Log.h", false},
      {"engine/ui/Image.cpp", "engine/render/Sprite.h", false},        // same floor
      {"engine/physics/Collider.cpp", "engine/tween/Tween.h", false},  // same floor
      {"engine/anim/Slot.cpp", "engine/render/SpriteRenderer.h", true},
      {"engine/reflection/TypeInfo.cpp", "engine/content/Prefab.h", true},
      {"engine/sdl/SdlWindow.cpp", "core/OrderContrl.h", true},  // engine below game
      {"engine/base/Log.h", "tests/support/AppRun.h", true},     // not on the tower
      {"core/OrderContrl.h", "characters/character.h", true},
      {"characters/Cloth.cpp", "core/OrderContrl.h", false},
      {"services/SoundPool.cpp", "core/ObjType.h", true},
      {"locations/barn/Nest.cpp", "locations/barn/Hen.h", false},
      {"locations/barn/Nest.cpp", "locations/home/Oven.h", true},  // place to place
      {"locations/barn/Nest.cpp", "environment/ambient/Bees.h", false},
      {"environment/ambient/Bees.cpp", "locations/barn/Hen.h", true},
      {"app/Runner.cpp", "locations/home/Oven.h", false},
      {"core/ObjType.cpp", "ObjTypeNames.h", false},  // beside it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " -> " + c.include);
    std::string text =
        "#pragma once\n#include <vector>\n  #  include \"" + std::string(c.include) + "\"\n";
    auto found = UpwardIncludes({{c.path, text}});
    EXPECT_EQ(found.size(), c.upward ? 1u : 0u);
    if (c.upward && found.size() == 1) {
      EXPECT_EQ(found[0], std::string(c.path) + ":3 includes " + c.include);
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
