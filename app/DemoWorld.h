#pragma once
#include <string>

namespace tt {
class World;
}

namespace tt::app {

/// The town stand-in built in code until scenes come from content: sprites in depth
/// order, a looping tween, a particle burst, a flapping armature, a ball to drag that
/// sounds when picked up, and an overlay with Chinese and English text, a slider and a
/// scrolling tray. Art comes from <contentRoot>/art/demo.
void BuildDemoWorld(World& world, const std::string& contentRoot, bool chinese);

}  // namespace tt::app
