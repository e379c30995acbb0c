#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// Taps on the buildings seen from the home: the hen house's doors slide open, the
/// windmill changes picture.
class HouseClickEvents : public Component {
 public:
  static void Bind(TypeBuilder<HouseClickEvents>& t);
  bool IsClickHenHouse = false;

  void HenHouse();
  void Windmill();
};

}  // namespace tt
