#pragma once
#include <memory>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

struct Sprite;

/// The florist's event holder, on its root: the bouquet pictures, and the taps on the
/// posters and on things that are shown or hidden.
class FloristOtherEvents : public Component {
 public:
  /// In the order bouquet_1, bouquet_2, bouquet_3.
  std::vector<std::shared_ptr<Sprite>> sprites;

  void ToggleNode(Node* node);
  void Ad();
  void Ad_td();

  static void Bind(TypeBuilder<FloristOtherEvents>& t);
};

}  // namespace tt
