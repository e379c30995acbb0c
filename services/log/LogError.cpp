#include "services/log/LogError.h"

#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectData.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace tt {

namespace {
// The interface canvas by its name: a place may hold a plain node of that name too (the
// home keeps its back button under one), which lays nothing out.
Node* FindCanvas(const World& w) {
  Node* found = nullptr;
  w.WalkAll([&](Node* n) {
    if (found || !n->activeInHierarchy()) return false;
    if (n->name() == "Canvas" && n->GetComponent<Canvas>()) found = n;
    return !found;
  });
  return found;
}
}  // namespace

void LogErrorTap::Bind(TypeBuilder<LogErrorTap>& t) {}
TT_REGISTER_COMPONENT(LogErrorTap);

LogError::LogError(const std::string& error, int fontsize, std::function<void()> MyEvent) {
  World* w = World::Current();
  Node* canvas = w ? FindCanvas(*w) : nullptr;
  if (!canvas) return;
  Node* n = w->CreateNode("Log", canvas);
  n->SetLocalPosition(Vec3::zero());
  n->SetLocalScale(Vec3::one());
  n->AddRect().SetSizeDelta({800, 200});
  auto* text = n->AddComponent<Text>();
  text->text = "error: " + error;
  text->color = Color{1, 0, 0, 1};
  text->fontSize = fontsize;
  text->alignment = TextAnchor::MiddleCenter;
  n->AddComponent<LogErrorTap>()->MyEvent = std::move(MyEvent);
  go = n;
}

void LogErrorTap::OnPointerClick(PointerEventData&) {
  if (MyEvent) MyEvent();
  Destroy(node());
}

void LogUtil::Log(const std::string& m) {
  if (LogEnable) tt::Log::Info(m);
}

void LogUtil::LogError(const std::string& m) {
  if (LogEnable) tt::Log::Error(m);
}

}  // namespace tt
