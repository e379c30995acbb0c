/*
 * Passes a list of strings to the platform's alert dialog and routes the tapped button's number
 * back to a handler. The shared instance is looked up on first use and forgotten when its
 * component is destroyed, so a later request finds or makes another.
 */
#include "services/store/MyAlert.h"

#include "engine/base/Log.h"
#include "engine/platform/AlertDialog.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace tt {

MyAlert* MyAlert::GetInstance() {
  if (instance_) return instance_.get();
  World* w = World::Current();
  if (!w) return nullptr;
  if (auto* found = w->FindObjectOfType<MyAlert>())
    instance_ = found;
  else
    instance_ = w->CreateNode("")->AddComponent<MyAlert>();
  return instance_.get();
}

void MyAlert::OnDestroy() {
  // A second MyAlert being destroyed must not clear the reference to the registered one.
  if (instance_.get() == this) instance_.Reset();
}

void MyAlert::ShowAlertDialog(const std::vector<std::string>& strings) {
  if (strings.size() < 3) {
    Log::Error("AlertView requires at least 3 strings");
    return;
  }
  AlertDialog* dialog = AlertDialog::Current();
  if (!dialog) {
    Log::Warning("AlertView not supported on this platform");
    return;
  }
  dialog->Show(strings, [handler = CallBack](int button) {
    Log::Info("Button tapped: ", button);
    if (handler) handler(button);
  });
}

}  // namespace tt
