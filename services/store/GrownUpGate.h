#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace tt {

class Node;
class Text;

/// Stands between a child and every way out of the game (store and review pages, the
/// developer page, map buildings, more-apps icons). It asks for three numbers named in
/// words in the device language, to be tapped in order on a keypad: a reader passes, a
/// young child does not. Only a pass lets the way out go ahead; a wrong number or the
/// cancel key closes the gate and nothing opens. The "grown_up_gate" setting "off"
/// turns it off (kiosks): then every way out goes ahead at once.
class GrownUpGate : public Component {
 public:
  /// Opens a web or store link once a grown-up has passed.
  static void OpenUrl(const std::string& url);
  /// A view intent aimed at one store app, once a grown-up has passed.
  static void OpenInStoreApp(const std::string& link, const std::string& storePackage);
  /// Runs `onPass` once a grown-up has passed; while a gate is up a second request is
  /// ignored (one question at a time).
  static void Ask(std::function<void()> onPass);
  static bool Enabled();
  /// The gate on screen, if any.
  static GrownUpGate* Showing();

  /// The three numbers asked for, in order (1 to 9, all different).
  const std::array<int, 3>& asked() const { return asked_; }
  /// The question as shown.
  const std::string& question() const { return question_; }
  /// A keypad number tapped; the gate passes after the third right one.
  void Press(int number);
  void Cancel();

 protected:
  void OnDestroy() override;

 private:
  void Build();
  void Close();
  std::array<int, 3> asked_{};
  int entered_ = 0;
  std::string question_;
  std::function<void()> onPass_;
  static inline Ref<GrownUpGate> showing_;
};

}  // namespace tt
