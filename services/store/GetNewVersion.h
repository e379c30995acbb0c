#pragma once
#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace tt {

template <class T>
class TypeBuilder;

/// The new-version prompt. Nothing in the game opens it yet; RemindUpdate shows it.
class GetNewVersion : public Component {
 public:
  /// This app's numeric id in the other platform's store.
  int platformID = 0;
  std::array<std::string, 4> str_arr;

  static void Bind(TypeBuilder<GetNewVersion>& t);
  void RemindUpdate();
  /// Button 1 opens the other store's page for `platformID`.
  void OnButton(int button) const;
};

}  // namespace tt
