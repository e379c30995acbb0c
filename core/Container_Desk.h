#pragma once
#include "core/Container.h"

namespace tt {

/// A surface that keeps objects where they are put, when a bottom corner is over it.
class Container_Desk : public Container {
 public:
  void ComeIn(Node* LastParent, OrderContrl* orderContrl) override;
};

}  // namespace tt
