#pragma once
#include "core/Container.h"

namespace tt {

/// A basket: its mask shows an accepted object only inside, its top on the rim.
class Container_basket : public Container {
 public:
  void ComeIn(Node* LastParent, OrderContrl* orderContrl) override;
};

}  // namespace tt
