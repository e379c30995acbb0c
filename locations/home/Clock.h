#pragma once
#include "engine/content/NodeTemplate.h"
#include "engine/reflection/BindFwd.h"
#include "environment/ambient/Bees.h"

namespace tt {

/// The bee clock: a tap lets out a swarm of ten tappable bees, and only once the last
/// of them is gone can it let out another.
class Clock : public BeeClock {
 public:
  static void Bind(TypeBuilder<Clock>& t);
  static constexpr int kSwarm = 10;
  static constexpr float kBetweenBees = 0.4f;

  /// Makes one bee, a node with `Bees`.
  NodeTemplate Template;
  /// Which of the two bee looks the current swarm wears.
  int index = 0;

  void OnClick();

 private:
  Routine Swarm();
  RoutineHandle swarm_;
};

}  // namespace tt
