#pragma once
#include <vector>

namespace tt {

class OrderContrl;

/// What the floors above core make of a placeable thing at the moments core knows of.
/// Core owns the list and asks every entry in turn; a higher floor adds its answers from a
/// static initialiser beside them (before main, so the list is never written by two
/// threads). With none, a thing let go only falls, sorts and settles.
struct ThingHooks {
  /// As the thing wakes, once its drag is known.
  void (*awake)(OrderContrl& thing) = nullptr;
  /// On release, before placement: a holder near the thing takes it; true if one did.
  bool (*handTo)(OrderContrl& thing) = nullptr;
  /// On release of food: a mouth near it eats it, and the thing is destroyed; true if so.
  bool (*eat)(OrderContrl& thing) = nullptr;
  /// Content asks the thing to lay (its bound method "Layeggs").
  void (*lay)(OrderContrl& thing) = nullptr;
  /// A fall onto the ground line has ended.
  void (*landed)(OrderContrl& thing) = nullptr;
  /// Once a frame, after core's own step.
  void (*update)(OrderContrl& thing) = nullptr;

  /// Adds one floor's answers; returns true, for the static initialiser that calls it.
  static bool Add(const ThingHooks& hooks);
  static const std::vector<ThingHooks>& All();
};

}  // namespace tt
