#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace tt {
class World;
}

namespace tt::app {

/// Every node of every scene, pre-order: path, active flags, parent, world position,
/// z, sprite name (if any), rectangle and each component's type and key fields.
nlohmann::json DumpWorld(const World& world);
/// Writes DumpWorld as indented JSON; false (logged) when the file cannot be written.
bool WriteWorldDump(const World& world, const std::string& path);

}  // namespace tt::app
