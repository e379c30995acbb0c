// The title's more-apps strip: the app-information request, the badge and icons into their
// slots, and the more-apps button. The title flow itself is in StartGame.cpp.
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequests.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "scenes/startup/StartGame.h"
#include "services/analytics/MyAnalytics.h"
#include "services/store/GrownUpGate.h"
#include "services/store/recommendApp.h"

namespace tt {
namespace {

// With no current settings the answer is an empty string, the same as callers treat an unset key.
std::string Setting(const char* key) {
  Settings* s = Settings::Current();
  return s ? s->Get(key) : std::string();
}

// Compares by identity. StartMoreApps uses it so that a slot listed for both phone and tablet is
// not hidden along with the unused strip.
bool ContainsSlot(const std::vector<Ref<recommendApp>>& slots, const recommendApp* slot) {
  for (const auto& s : slots)
    if (s.get() == slot) return true;
  return false;
}

}  // namespace

std::vector<Ref<recommendApp>>& StartGame::UsedSlots() { return IsPad ? App_pad : Apps; }

size_t StartGame::UsedSlotCount() const { return IsPad ? 5 : 4; }

// Decides between the phone and tablet slots before anything else, since UsedSlots and
// UsedSlotCount depend on IsPad. The request comes last, so without an endpoint the right strip is
// still on show, with the look it has in content.
void StartGame::StartMoreApps() {
  Device* d = Device::Current();
  int w = d ? d->screenWidth() : 1920, h = d ? d->screenHeight() : 1080;
  IsPad = MoreApps::IsPad(w, h, d ? d->model() : std::string());
  Log::Debug("screen ", w, "x", h, " ratio ", static_cast<float>(w) / static_cast<float>(h),
             " IsPad ", IsPad);
  // Only the strip that fits the screen shows.
  for (auto& slot : IsPad ? Apps : App_pad)
    if (slot && !ContainsSlot(UsedSlots(), slot.get())) slot->node()->SetActive(false);
  // The parent is switched on, not the slot itself, so a slot that is inactive in its own right
  // stays so.
  for (auto& slot : UsedSlots())
    if (slot) slot->node()->parent()->SetActive(true);
  CACHE = MoreApps::CacheStamp(d ? d->UtcNow() : DateTime{});
  std::string endpoint = Setting("app_info_endpoint");
  if (endpoint.empty()) {
    Log::Info("No app_info_endpoint setting: the more-apps strip keeps its look");
    return;
  }
  std::string url = MoreApps::InfoUrl(endpoint, Setting("store_id"), PLATFORM, CACHE);
  world()->Get<WebRequests>().GetText(url, this, [this](const WebResponse& r) {
    if (!r.ok) {
      Log::Warning("More apps: ", r.url, ": ", r.error);
      return;
    }
    Json = r.body;
    Log::Debug(Json);
    std::string error;
    data = AppInfoAnswer::Parse(Json, error);
    if (!data) {
      Log::Warning("More apps: the answer of ", r.url, ": ", error);
      return;
    }
    // The answer is only stored here; the next UpdateMoreApps sees the flag and asks for the
    // pictures.
    isShowApps = true;
  });
}

// Runs each frame but works once per parsed answer. The badge and each icon are separate requests,
// so they can arrive in different order and one can fail without holding up the others.
void StartGame::UpdateMoreApps() {
  if (!isShowApps || !data) return;
  // Cleared before the requests go out; otherwise every frame would ask for all the pictures
  // again.
  isShowApps = false;
  auto& web = world()->Get<WebRequests>();
  web.GetPicture(data->baseUrl + data->more, this, [this](const WebResponse& r) {
    if (!PictureArrived(r)) return;
    // One sprite is made and shared by all the used slots.
    auto badge = CreateSprite(r.picture, {0, 0});
    auto& slots = UsedSlots();
    for (size_t k = 0; k < UsedSlotCount() && k < slots.size(); ++k)
      if (recommendApp* slot = slots[k].get()) slot->moreApp = badge;
  });
  auto& slots = UsedSlots();
  // The shortest of three limits wins: on a phone with 4 slots, 6 apps fill the first 4, while 2
  // apps fill 2 and leave the others as they are.
  for (size_t k = 0; k < UsedSlotCount() && k < slots.size() && k < data->apps.size(); ++k) {
    recommendApp* slot = slots[k].get();
    if (!slot) continue;
    slot->Link = data->apps[k].link;
    // The reply comes later, so the callback holds a Ref and checks it again rather than keep the
    // raw pointer.
    Ref<recommendApp> target = slot;
    web.GetPicture(data->baseUrl + data->apps[k].icon, this, [this, target](const WebResponse& r) {
      if (!PictureArrived(r)) return;
      if (recommendApp* s = target.get()) s->sprite = CreateSprite(r.picture, {0, 0});
    });
  }
}

// Tells a picture callback whether to go on. The flag is never cleared here, so later failures
// stay quiet even after a success.
bool StartGame::PictureArrived(const WebResponse& r) {
  if (r.ok) return true;
  // One line for the strip, not one a slot: a broken service fails every picture alike.
  if (!pictureFailureLogged_) Log::Warning("More apps: ", r.url, ": ", r.error);
  pictureFailureLogged_ = true;
  return false;
}

void StartGame::MoreAppsBtn() {
  std::string page = Setting("developer_page");
  if (page.empty())
    Log::Warning("No developer_page setting: the more-apps button opens nothing");
  else
    GrownUpGate::OpenUrl(page);
  MyAnalytics::LogEvent(" MoreApps按钮");
}

}  // namespace tt
