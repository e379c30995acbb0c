#pragma once
#include <memory>

namespace tt {

struct ArmatureData;
struct AssetFile;
class AssetDatabase;

/// Reads an armature file (content/anim/<name>.json, docs/content-format.md): slots with
/// their display sprites, and animations of bone and slot keyframes. Problems are logged
/// with the file and JSON pointer; null (logged, the run goes on) when the file does
/// not parse.
std::shared_ptr<ArmatureData> LoadArmatureFile(const AssetFile& file, AssetDatabase& assets);

}  // namespace tt
