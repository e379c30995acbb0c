#include <cstdio>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

// Placeholder entry point until the window and the content exist.
int main(int argc, char** argv) {
  tt::World world;
  tt::Node* n = world.CreateNode("town");
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);
  tt::Log::Info("stepped ", world.time().frameCount, " frames of \"", n->name(), "\"");
  return 0;
}
