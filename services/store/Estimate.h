#pragma once
#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace tt {

template <class T>
class TypeBuilder;

/// The rating prompt: a native two-button dialog asking for a review.
class Estimate : public Component {
 public:
  /// Title, message, later button, rate button, in the device language.
  std::array<std::string, 4> str_arr;

  static void Bind(TypeBuilder<Estimate>& t);
  /// Bound to the rating control.
  void OnClick();
  /// What the dialog's button does: -2 opens this app's review page, 1 the other
  /// store's write-review page; anything else nothing.
  static void Rate(int button);

 protected:
  void Start() override;
};

}  // namespace tt
