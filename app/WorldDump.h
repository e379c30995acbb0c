#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace tt {
class World;
}

namespace tt::app {

/// Every node of every scene, pre-order: path, active flags, parent, world position,
/// z, sprite name (if any), rectangle and each component's type, every field its
/// registered type binds, written as content writes them, and beside them, for a type that
/// binds one, its key run-time state ("state": a sound playing, an animation's name).
nlohmann::json DumpWorld(World& world);
/// Writes DumpWorld as indented JSON; false (logged) when the file cannot be written.
bool WriteWorldDump(World& world, const std::string& path);

}  // namespace tt::app
