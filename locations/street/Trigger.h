#pragma once
#include "engine/base/Event.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Collider2D;

/// An event zone on the road: when the street car enters it, one of its children (the
/// alternative events) is drawn at random, shown and started. A zone fires once, then
/// waits until the car passes a point zone (`isPoint`), which fires every time and re-arms
/// every zone.
class Trigger : public Component {
 public:
  static void Bind(TypeBuilder<Trigger>& t);

  Event<> TriggerEnterEvent;
  int count = 0;
  bool isPoint = false;
  /// The child index drawn last by any zone; zones of four or more never draw it twice
  /// running.
  static inline int LastIndex = 0;

  /// A child index in [min, max), redrawn while it equals `LastIndex` (unless a point
  /// zone, or the range has a single value).
  int _Random(int min, int max) const;

  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  void Awake() override;

 private:
  void Fire();
};

}  // namespace tt
