#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "app/Script.h"

namespace tt::bench {

/// Seeded random play with up to five fingers (the mouse and four touches) over a
/// 1920x1080 screen: each frame each finger may press (when up), move or lift (when down),
/// so one to five are down at once and several lift in the same frame.
inline std::vector<app::ScriptStep> FiveFingerScript(unsigned seed, int frames) {
  constexpr int kFingers = 5;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), roll(0, 1);
  std::vector<app::ScriptStep> steps;
  bool down[kFingers] = {};
  for (int frame = 2; frame < frames; ++frame)
    for (int f = 0; f < kFingers; ++f) {
      float r = roll(rng);
      app::ScriptStep s;
      s.frame = frame;
      s.finger = f;
      s.point = {x(rng), y(rng)};
      if (!down[f] && r < 0.04f) {
        s.kind = app::ScriptStep::Kind::Down;
        down[f] = true;
      } else if (down[f] && r < 0.03f) {
        s.kind = app::ScriptStep::Kind::Up;
        down[f] = false;
      } else if (down[f] && r < 0.6f) {
        s.kind = app::ScriptStep::Kind::Move;
      } else {
        continue;
      }
      steps.push_back(s);
    }
  return steps;
}

/// Per-frame times in microseconds, reported as percentile counters ("<prefix>p99_us"...).
inline void ReportPercentiles(benchmark::State& state, std::vector<double> times,
                              const std::string& prefix = "") {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  auto at = [&](double q) { return times[static_cast<size_t>(q * (times.size() - 1))]; };
  state.counters[prefix + "p50_us"] = at(0.5);
  state.counters[prefix + "p90_us"] = at(0.9);
  state.counters[prefix + "p99_us"] = at(0.99);
  state.counters[prefix + "max_us"] = times.back();
}

}  // namespace tt::bench
