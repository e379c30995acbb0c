#pragma once
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tt {

class Node;

/// An error a developer testing on a device sees: red text in the middle of the screen
/// on the active node "Canvas" that carries a Canvas, removed by a tap. Without one nothing
/// is shown.
class LogError {
 public:
  /// `MyEvent` (may be empty) runs when the message is tapped, before it goes.
  LogError(const std::string& error, int fontsize, std::function<void()> MyEvent = nullptr);

  Ref<Node> go;  ///< the message node "Log", or null
};

/// The message's tap: runs its action, then removes the message.
class LogErrorTap : public Component, public IPointerClickHandler {
 public:
  std::function<void()> MyEvent;
  static void Bind(TypeBuilder<LogErrorTap>& t);
  void OnPointerClick(PointerEventData& data) override;
};

/// Log lines that can be switched off as a whole.
struct LogUtil {
  static inline bool LogEnable = true;
  static void Log(const std::string& m);
  static void LogError(const std::string& m);
};

/// Colour names for log lines (the game itself uses none).
enum class LogColor { cyan, clear, grey, gray, magenta, red, yellow, black, white, green, blue };

}  // namespace tt
