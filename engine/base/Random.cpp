/*
 * Draws numbers from one shared Mersenne Twister, seeded from random_device on first use and
 * restarted by Seed.
 */
#include "engine/base/Random.h"

#include <utility>

namespace tt {

std::mt19937& Random::Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max) {
  if (min == max) return min;
  if (min > max) std::swap(min, max);
  // The distribution includes both ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

float Random::Range(float min, float max) {
  if (min > max) std::swap(min, max);
  if (min == max) return min;
  // Draw on a closed grid so both ends can come up.
  constexpr uint32_t kSteps = 1u << 24;
  // Floats hold whole numbers up to kSteps exactly, so the fraction can be exactly 0 or 1.
  uint32_t k = std::uniform_int_distribution<uint32_t>(0, kSteps)(Engine());
  return min + (max - min) * (static_cast<float>(k) / kSteps);
}

}  // namespace tt
