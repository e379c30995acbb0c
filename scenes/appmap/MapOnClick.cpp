/*
 * Start connects the ModelButton's click event to OnClick, chooses the name plate and sets the
 * building bobbing. From then on each tap runs through OnClick, which opens the store link where
 * there is one and then logs the event. OnRateToHuawei is a separate entry, bound by name, that
 * passes the app's package and the market's package on to RateToOther.
 */
#include "scenes/appmap/MapOnClick.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "scenes/buttons/ModelButton.h"
#include "services/analytics/MyAnalytics.h"
#include "services/store/GrownUpGate.h"
#include "services/store/StoreLinks.h"

namespace tt {

void MapOnClick::Bind(TypeBuilder<MapOnClick>& t) {
  t.Field("Android", &MapOnClick::Android)
      .Field("IOS", &MapOnClick::IOS)
      .Field("IsSelf", &MapOnClick::IsSelf)
      .Field("AppName", &MapOnClick::AppName)
      .Field("AppID", &MapOnClick::AppID)
      .Field("sprite1", &MapOnClick::sprite1)
      .Field("sprite2", &MapOnClick::sprite2)
      .Method("OnClick", &MapOnClick::OnClick)
      .Method("OnRateToHuawei", &MapOnClick::OnRateToHuawei);
}
TT_REGISTER_COMPONENT(MapOnClick);

void MapOnClick::Start() {
  button = GetComponent<ModelButton>();
  if (ModelButton* b = button.get())
    b->MyOnClick.AddListener(this, [this] { OnClick(); });
  else
    Log::Error("MapOnClick on ", node()->name(), " has no ModelButton beside it");
  // Returning here costs only the plate and the bob; the click listener added above stays, so the
  // building still answers taps.
  if (node()->childCount() == 0) {
    Log::Error("MapOnClick on ", node()->name(), " has no building child to bob");
    return;
  }
  Node* body = node()->GetChild(0);
  if (body->childCount() > 0) Sr = body->GetChild(0)->GetComponent<SpriteRenderer>();
  if (SpriteRenderer* plate = Sr.get()) {
    Device* d = Device::Current();
    // Without a current device the condition is false and sprite2 is shown.
    plate->sprite = d && d->IsChinese() ? sprite1 : sprite2;
  }
  // Random height and delay keep neighbouring buildings out of step. With a start y of 2 and a
  // rise of 0.5, the body swings between 2 and 2.5.
  float rise = Random::Range(0.4f, 0.69f);
  bob_ = Tweens::LocalMoveY(body, body->localPosition().y + rise, 1.5f)
             .SetLoops(-1, LoopType::Yoyo)
             .SetDelay(Random::Range(0.0f, 0.79f));
}

void MapOnClick::OnDestroy() { bob_.Kill(); }

void MapOnClick::OnClick() {
  if (!IsSelf && !Android.empty()) GrownUpGate::OpenUrl(Android);
  std::string event = AppName;
  // Taps under a root named "map" get a suffix, so they are counted apart from taps on the same
  // app elsewhere.
  if (node()->root()->name() == "map") event += "地图";
  MyAnalytics::LogEvent(event);
}

void MapOnClick::OnRateToHuawei() { RateToOther(AppID, "com.huawei.appmarket"); }

void MapOnClick::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
  GrownUpGate::OpenInStoreApp(StoreLinks::Details(appPkg), marketPkg);
}

}  // namespace tt
