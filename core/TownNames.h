#pragma once
#include <string_view>

namespace tt::town {

// The names of the town's own nodes that code finds by name or tag. The content is built
// with them (content/scenes/Main.json and the places' prefabs), so they live in one place.

/// The street's root; a place whose root carries this name is the street.
inline constexpr std::string_view kStreet = "Run";
/// The tray's row of seats: a thing whose parent it is sits in the tray.
inline constexpr std::string_view kTrayGrid = "Grid";
/// The camera that draws the interface and what a finger carries.
inline constexpr std::string_view kUiCamera = "UICamera";
/// A place's ground: the node holding its ground line, and the tag of what things rest on.
inline constexpr std::string_view kGround = "Ground";
/// The main camera's interface controls (name and tag), and a place's own, hidden with them.
inline constexpr std::string_view kControls = "Canvas";

}  // namespace tt::town
