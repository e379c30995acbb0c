#pragma once
#include <memory>
#include <vector>

#include "characters/LaidEgg.h"

namespace tt {

class OrderContrl;
struct Sprite;

/// A laid egg ("Egg" or "GoldEgg"): its first pick-up frees its hen house to lay again;
/// a plain one hatches into a chick, a golden one turns into a surprise.
class egg : public LaidEgg {
 public:
  static void Bind(TypeBuilder<egg>& t);
  Ref<OrderContrl> Egg_order;
  /// The surprises a golden egg can turn into.
  std::vector<std::shared_ptr<Sprite>> sprites;
  bool Click = false;

  /// Shows the chick (second child) instead of the shell (first child).
  void Break_eggshell();
  void SmashGoldEgg();

 protected:
  void Start() override;
};

}  // namespace tt
