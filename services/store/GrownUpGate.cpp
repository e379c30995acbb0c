/*
 * Puts a number question between a request and its action, such as opening a link. Ask stores the
 * action in a new gate, Build draws three numbers and lays out the keypad, and each GateKey
 * reports its tap to Press or Cancel. Three right taps in order run the action; a wrong tap or a
 * cancel closes the gate and discards it. showing_ holds the open gate, so one is up at a time.
 */
#include "services/store/GrownUpGate.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace tt {
namespace {

// Slot 0 is a filler so that a number from 1 to 9 indexes its own word.
constexpr const char* kNumbersZh[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr const char* kNumbersEn[] = {"",     "one", "two",   "three", "four",
                                      "five", "six", "seven", "eight", "nine"};
constexpr int kCancelKey = 0;

/// One key of the keypad; tells the gate which number it stands for (0 = cancel).
class GateKey : public Component, public IPointerClickHandler {
 public:
  Ref<GrownUpGate> gate;
  int number = 0;
  void OnPointerClick(PointerEventData&) override {
    GrownUpGate* g = gate.get();
    if (!g) return;
    if (number == kCancelKey)
      g->Cancel();
    else
      g->Press(number);
  }
};

Node* Box(Node* parent, const char* name, Vec2 at, Vec2 size, Color color) {
  Node* n = World::Current()->CreateNode(name, parent);
  RectData& r = n->AddRect();
  r.SetAnchoredPosition(at);
  r.SetSizeDelta(size);
  n->AddComponent<Image>()->color = color;
  return n;
}

void Label(Node* parent, const std::string& text, int size) {
  Node* n = World::Current()->CreateNode("Text", parent);
  RectData& r = n->AddRect();
  // Anchors at opposite corners with zero size delta make the label fill its parent.
  r.SetAnchorMin({0, 0});
  r.SetAnchorMax({1, 1});
  r.SetSizeDelta({0, 0});
  auto* t = n->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = Color{0.2f, 0.16f, 0.12f, 1};
  // Lets taps on the text reach the key behind it.
  t->raycastTarget = false;
}

bool Chinese() {
  Device* d = Device::Current();
  return d && d->IsChinese();
}

}  // namespace

bool GrownUpGate::Enabled() {
  Settings* s = Settings::Current();
  // The gate stays on without settings; the exact value "off" disables it.
  return !(s && s->Get("grown_up_gate") == "off");
}

GrownUpGate* GrownUpGate::Showing() { return showing_.get(); }

void GrownUpGate::Ask(std::function<void()> onPass) {
  if (!Enabled()) {
    if (onPass) onPass();
    return;
  }
  // A request made while a gate is open is dropped, its action included.
  if (showing_) return;
  World* w = World::Current();
  if (!w) return;
  Node* root = w->CreateNode("GrownUpGate");
  auto* gate = root->AddComponent<GrownUpGate>();
  gate->onPass_ = std::move(onPass);
  gate->Build();
  showing_ = gate;
}

void GrownUpGate::OpenUrl(const std::string& url) {
  // The link is captured by value because the action may run long after this call returns.
  Ask([url] {
    LinkOpener* links = LinkOpener::Current();
    if (!links || !links->OpenUrl(url)) Log::Warning("Nothing could open the link ", url);
  });
}

void GrownUpGate::OpenInStoreApp(const std::string& link, const std::string& storePackage) {
  Ask([link, storePackage] {
    LinkOpener* links = LinkOpener::Current();
    if (!links || !links->OpenInStoreApp(link, storePackage))
      Log::Warning("No store app ", storePackage, " to open ", link, " on this platform");
  });
}

void GrownUpGate::Build() {
  for (int i = 0; i < 3; ++i) {
    int n;
    // Redraws until the number differs from the earlier ones: after 4 and 7, another 4 is thrown
    // away. Numbers must stay within 1 to 9, the keys on the pad.
    do n = Random::Range(1, 10);
    while ((i > 0 && n == asked_[0]) || (i > 1 && n == asked_[1]));
    asked_[i] = n;
  }
  const bool zh = Chinese();
  const auto& words = zh ? kNumbersZh : kNumbersEn;
  question_ = zh ? std::string("家长请依次点击：") + words[asked_[0]] + "、" + words[asked_[1]] +
                       "、" + words[asked_[2]]
                 : std::string("For grown-ups: tap ") + words[asked_[0]] + ", " + words[asked_[1]] +
                       ", " + words[asked_[2]];

  auto* canvas = node()->AddComponent<Canvas>();
  canvas->sortingOrder = 1000;  // above every other piece of interface
  // A dimmed veil over the whole screen: every touch on it is the gate's alone, so no
  // button, drag or map pan of the town below sees any of it.
  canvas->modal = true;
  Node* veil = Box(node(), "Veil", {0, 0}, {0, 0}, Color{0, 0, 0, 0.55f});
  veil->rect()->SetAnchorMin({0, 0});
  veil->rect()->SetAnchorMax({1, 1});
  Node* panel = Box(veil, "Panel", {0, 0}, {900, 820}, Color{1, 0.96f, 0.86f, 1});
  Node* question = World::Current()->CreateNode("Question", panel);
  RectData& q = question->AddRect();
  q.SetAnchoredPosition({0, 320});
  q.SetSizeDelta({860, 120});
  Label(question, question_, 44);
  for (int k = 1; k <= 9; ++k) {
    // Three columns 220 apart and three rows 170 apart: key 5 has column 1, row 1 and lands at (0,
    // -20).
    Vec2 at{-220.0f + 220.0f * ((k - 1) % 3), 150.0f - 170.0f * ((k - 1) / 3)};
    Node* key = Box(panel, "Key", at, {180, 140}, Color{0.99f, 0.8f, 0.45f, 1});
    Label(key, std::to_string(k), 64);
    auto* gk = key->AddComponent<GateKey>();
    gk->gate = this;
    gk->number = k;
  }
  Node* cancel = Box(panel, "Cancel", {0, -340}, {400, 110}, Color{0.85f, 0.88f, 0.95f, 1});
  Label(cancel, zh ? "取消" : "Cancel", 44);
  auto* ck = cancel->AddComponent<GateKey>();
  ck->gate = this;
  ck->number = kCancelKey;
}

void GrownUpGate::Press(int number) {
  // entered_ counts the right taps so far and picks the number expected next.
  if (number != asked_[entered_]) {
    Log::Info("Grown-up gate: wrong number, nothing opens");
    Close();
    return;
  }
  if (++entered_ < 3) return;
  // Taken out first, because Close empties onPass_. Running it after Close means showing_ is
  // already reset, so the action may itself open a gate.
  auto pass = std::move(onPass_);
  Close();
  if (pass) pass();
}

void GrownUpGate::Cancel() { Close(); }

void GrownUpGate::Close() {
  onPass_ = nullptr;
  if (showing_.get() == this) showing_.Reset();
  World::Current()->Destroy(node());
}

void GrownUpGate::OnDestroy() {
  // Also covers a node destroyed by other means than Close.
  if (showing_.get() == this) showing_.Reset();
}

}  // namespace tt
