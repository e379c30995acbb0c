#pragma once
#include "characters/Nest.h"

namespace tt {

/// The barn's hen house: takes in hens and roosters only, one at a time; a new bird
/// sends the one inside back out.
class Henhouse : public Nest {
 public:
  static void Bind(TypeBuilder<Henhouse>& t);
  void ComeIn(Node* LastParent, OrderContrl* orderContrl) override;
};

}  // namespace tt
