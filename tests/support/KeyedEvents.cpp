/*
 * Parses events_keyed.jsonl one JSON object per line; a missing file gives an empty list, and a
 * malformed line throws.
 */
#include "tests/support/KeyedEvents.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace tt::test {

std::vector<std::string> KeyedEventNames(const std::filesystem::path& dir) {
  std::vector<std::string> out;
  std::ifstream in(dir / "events_keyed.jsonl");
  for (std::string line; std::getline(in, line);)
    out.push_back(nlohmann::json::parse(line)["event"].get<std::string>());
  return out;
}

}  // namespace tt::test
