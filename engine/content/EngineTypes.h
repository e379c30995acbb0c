#pragma once

namespace tt {

class AssetDatabase;

/// Registers the engine's own component types. Called once by the type registry before
/// its first lookup, so they are known even where nothing else names them.
void RegisterEngineTypes();
/// Sprites (art/, SVG and PNG with pivot and pixels-per-unit metadata) and audio clips
/// (sound/generated/, "Sound/..." names; a missing clip is a silent one), armatures
/// (anim/, JSON).
void RegisterEngineAssetKinds(AssetDatabase& db);

}  // namespace tt
