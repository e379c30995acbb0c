/*
 * Keeps one list of layer names for the whole process, where a name's index is its sort value. A
 * later Define can change those values, so they should not be kept across it.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"

namespace tt {
namespace {

std::vector<std::string>& Layers() {
  static std::vector<std::string> layers{"Default"};
  return layers;
}

}  // namespace

void SortingLayers::Define(std::vector<std::string> backToFront) {
  if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
    backToFront.insert(backToFront.begin(), "Default");
  Layers() = std::move(backToFront);
}

const std::vector<std::string>& SortingLayers::names() { return Layers(); }

int SortingLayers::ValueOf(std::string_view name) {
  const auto& layers = Layers();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i] == name) return static_cast<int>(i);
  static std::set<std::string, std::less<>> reported;
  // The set remembers names already reported, so a bad one looked up every frame logs once.
  if (reported.insert(std::string(name)).second)
    Log::Error("Unknown sorting layer \"", name, "\"; drawing it in \"Default\"");
  // This recursion ends at once, because Define keeps "Default" in the list.
  return ValueOf("Default");
}

}  // namespace tt
