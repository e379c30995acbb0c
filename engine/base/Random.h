#pragma once
#include <cstdint>
#include <random>

namespace tt {

/// The game's one source of chance; seed it in tests for repeatable draws.
class Random {
 public:
  static void Seed(uint32_t seed);
  /// Integer in [min, max); min when the two are equal; reversed arguments are swapped.
  static int Range(int min, int max);
  /// Float in [min, max] inclusive; reversed arguments are swapped.
  static float Range(float min, float max);
  /// Float in [0, 1].
  static float Value() { return Range(0.0f, 1.0f); }

 private:
  static std::mt19937& Engine();
};

}  // namespace tt
