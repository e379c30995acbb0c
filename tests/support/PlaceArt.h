#pragma once
#include <string>
#include <vector>

namespace tt {
class Node;
}

namespace tt::test {

/// What a child sees as unfinished in the pictures of a place, found from what the place
/// draws: each finding names the picture's node and what is wrong with it.

/// Pictures of a place that has a ground (a child "Ground" with "left_end" and "right_end")
/// that nothing holds up. Out of doors (where clouds drift) every picture must rest on the
/// ground or touch a picture that does, except what belongs in the sky: clouds, things that
/// bob (`Floating`), the sun or moon and the controls kept in view (`Windows`). Indoors the
/// walls hold what hangs on them, so only the second rule applies there: the pieces of one
/// armature (a cow, a machine) touch one another.
std::vector<std::string> FloatingPictures(const Node& place);

/// Joins between neighbouring tiles of one picture under `backdrop` that show: a colour
/// that jumps across the join, or (where a tile meets its mirror image) a line that crosses
/// the edge at a slant and so turns into a V.
std::vector<std::string> SeamsBetweenTiles(const Node& backdrop);

}  // namespace tt::test
