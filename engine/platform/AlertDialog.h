#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tt {

/// The platform's native alert dialog: title, message and button texts; the platform
/// reports the tapped button's number, whose meaning is the platform's own. Only an
/// Android back end has one; on other platforms Current() stays null.
class AlertDialog {
 public:
  virtual ~AlertDialog() = default;
  virtual void Show(const std::vector<std::string>& strings, std::function<void(int)> onButton) = 0;

  static AlertDialog* Current() { return current_; }
  static void SetCurrent(AlertDialog* dialog) { current_ = dialog; }

 private:
  static inline AlertDialog* current_ = nullptr;
};

}  // namespace tt
