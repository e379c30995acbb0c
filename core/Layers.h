#pragma once

namespace tt::layers {

// The node layers things move between. Cameras draw layers by mask, so the numbers are
// content too (content/scenes/Main.json).

/// Where things rest in a place, drawn by the main camera.
constexpr int kWorld = 0;
/// What a finger carries and what sits in the tray: drawn above the place and the tray.
constexpr int kCarried = 9;

}  // namespace tt::layers
