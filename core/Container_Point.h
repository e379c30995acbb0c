#pragma once
#include <string>

#include "core/Container.h"

namespace tt {

/// A seat, bed or holder that snaps one object to a point.
class Container_Point : public Container {
 public:
  /// When set, only objects whose node name contains it are taken.
  std::string Name;
  bool UseCenterPoint = false;
  bool UseRotation = false;

  void ComeIn(Node* LastParent, OrderContrl* orderContrl) override;
  void CloseBox();
  void CloseEyes();
  void OpenEyes();

 protected:
  /// Seats the objects authored on the point.
  void Start() override;
};

}  // namespace tt
