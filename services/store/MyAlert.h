#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace tt {

/// The bridge to the platform's native alert dialog. Callers set CallBack, then show a
/// dialog; the handler that was current when the dialog was shown gets the tapped
/// button's number.
class MyAlert : public Component {
 public:
  static inline std::function<void(int)> CallBack;

  /// Found in the scene, else made on a new unnamed node.
  static MyAlert* GetInstance();
  /// Needs at least three strings (title, message, buttons...).
  void ShowAlertDialog(const std::vector<std::string>& strings);

 protected:
  void OnDestroy() override;

 private:
  static inline Ref<MyAlert> instance_;
};

}  // namespace tt
