/*
 * Asks the player for a review and opens the matching store page. Start picks the dialog texts, so
 * it must run before OnClick shows them. The dialog's answer comes back through MyAlert::CallBack
 * to Rate, which passes a non-empty link to GrownUpGate.
 */
#include "services/store/Estimate.h"

#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/reflection/Reflection.h"
#include "services/analytics/MyAnalytics.h"
#include "services/store/GrownUpGate.h"
#include "services/store/MyAlert.h"
#include "services/store/StoreLinks.h"

namespace tt {

void Estimate::Bind(TypeBuilder<Estimate>& t) { t.Method("OnClick", &Estimate::OnClick); }
TT_REGISTER_COMPONENT(Estimate);

void Estimate::Start() {
  Device* d = Device::Current();
  if (d && d->IsChinese()) {
    str_arr = {"请给个好评吧",
               "有了大家的支持我们会更加努力的做出更多的精品游戏，动动小手给个好评吧，谢谢!",
               "稍后提醒", "给好评"};
  } else {
    str_arr = {"Rate this game",
               "Rate this game please! We appreciate your comments as they means a lot to us!",
               "Remind Me Later", "Rate it Now"};
  }
}

void Estimate::OnClick() {
  MyAnalytics::LogEvent("去评价");
  // Set before the dialog appears, so an answer finds this handler; being static, Rate needs no
  // living Estimate.
  MyAlert::CallBack = &Estimate::Rate;
  if (MyAlert* alert = MyAlert::GetInstance())
    alert->ShowAlertDialog({str_arr.begin(), str_arr.end()});
}

void Estimate::Rate(int button) {
  // Stays empty for other buttons, which then open nothing.
  std::string link;
  if (button == -2) {
    link = StoreLinks::Reviews();
  } else if (button == 1) {
    Settings* s = Settings::Current();
    link = StoreLinks::OtherStoreReview(s ? s->Get("other_store_app_id") : "");
  }
  Log::Info("Rating link: ", link);
  if (!link.empty()) GrownUpGate::OpenUrl(link);
}

}  // namespace tt
