#pragma once
#include <cstdint>

namespace tt {

/// The kind of a placeable object; the numbers are stored in content.
enum class ObjType : int32_t {
  human = 0,
  food = 1,
  clothes = 2,
  container = 3,
  ground = 4,
  other = 5,
  cliff = 6,
  model = 7,
  seed = 8,
  other_2 = 9,
  animals = 10,
  DontComeIn = 11,
  dinosaur = 12,
};

}  // namespace tt
