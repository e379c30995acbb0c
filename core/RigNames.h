#pragma once
#include <array>
#include <string_view>

namespace tt::rig {

// The fixed node names of an animal figure. The content's figures are built with these
// names and components find their parts by them, so they live in one place. They sit on
// the core floor because lifting and placing a figure already look for its box and leg.

inline constexpr std::string_view kHead = "tou";
inline constexpr std::string_view kBody = "shenti";
inline constexpr std::string_view kLeftArm = "zuoshou";
inline constexpr std::string_view kRightArm = "youshou";
inline constexpr std::string_view kLeftLeg = "zuotui";
inline constexpr std::string_view kRightLeg = "youtui";
/// The body parts a garment can cover.
inline constexpr std::array<std::string_view, 5> kBodyParts = {kLeftArm, kRightArm, kLeftLeg, kRightLeg, kBody};

/// The child holding a figure's 2D collider, and the mouth point under it.
inline constexpr std::string_view kBox = "box";
inline constexpr std::string_view kMouth = "box/zui";
/// The stain overlay that any placeable thing may carry.
inline constexpr std::string_view kStain = "wuzi";
/// Part of every garment's name ("yi1" ... "yi20"): how a garment is told from other clothes.
inline constexpr std::string_view kGarment = "yi";

/// The thirteen kinds, by their node names, in the order of the hat-fit table's columns.
inline constexpr std::array<std::string_view, 13> kKinds = {"houzi", "gou", "cjl",   "dx",   "huli", "ls",  "lu",
                                                            "hm",    "mao", "niao",  "shizi", "tuzi", "zhu"};

}  // namespace tt::rig
