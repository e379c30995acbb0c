#pragma once
#include "engine/base/Vec3.h"

namespace tt {

class Node;
class ParticleSystem;
class World;

// The shared sparkle: the one node named "eat" whose particle system eating, dressing,
// sowing, bouquets and the machines move to a spot and play. Every lookup goes through
// here: the node is found once per world and kept while it lives and stays active, since
// a search by name walks the whole world and every placeable thing asks as it wakes.

/// The "eat" node, or null when the world has none active. One without a particle system
/// is logged once, when it is first found: every sparkle of the town would otherwise be
/// skipped without a word.
Node* FindSharedSparkle(World& w);
/// Its particle system, or null.
ParticleSystem* SharedSparkleSystem(World& w);
/// Moves the sparkle to `at` and plays it; nothing when there is none.
void PlaySharedSparkle(World& w, Vec3 at);

}  // namespace tt
