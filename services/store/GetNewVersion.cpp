/*
 * Shows an update dialog and, on button 1, opens the other store's page through GrownUpGate.
 * RemindUpdate fills the texts at each call and registers the answer handler before showing the
 * alert. OnButton later builds the link from platformID.
 */
#include "services/store/GetNewVersion.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/reflection/Reflection.h"
#include "services/store/GrownUpGate.h"
#include "services/store/MyAlert.h"
#include "services/store/StoreLinks.h"

namespace tt {

void GetNewVersion::Bind(TypeBuilder<GetNewVersion>& t) {
  t.Field("platformID", &GetNewVersion::platformID)
      .Method("RemindUpdate", &GetNewVersion::RemindUpdate);
}
TT_REGISTER_COMPONENT(GetNewVersion);

void GetNewVersion::RemindUpdate() {
  Device* d = Device::Current();
  if (d && d->IsChinese())
    str_arr = {"新版本发布啦", "新功能，快去体验吧!", "稍后", "去更新"};
  else
    str_arr = {"New Version Available", "A new version is available.Please update now.", "Later",
               "Update"};
  // The answer may come after this component is gone, so the handler holds a Ref and tests it
  // instead of keeping a bare this.
  Ref<GetNewVersion> self = this;
  MyAlert::CallBack = [self](int button) {
    if (self) self->OnButton(button);
  };
  if (MyAlert* alert = MyAlert::GetInstance())
    alert->ShowAlertDialog({str_arr.begin(), str_arr.end()});
}

void GetNewVersion::OnButton(int button) const {
  if (button != 1) return;
  std::string link = StoreLinks::OtherStorePage(std::to_string(platformID));
  if (link.empty()) {
    Log::Warning("No store page for the new version: the other_store_page_link setting is empty");
    return;
  }
  GrownUpGate::OpenUrl(link);
}

}  // namespace tt
