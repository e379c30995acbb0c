#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

using Calls = std::vector<std::string>;

/// Writes "node:Enter:other" for each trigger callback it gets.
class TriggerLog : public Component {
 public:
  Calls* calls = nullptr;
  void OnTriggerEnter2D(Collider2D& o) override { Note("Enter", o); }
  void OnTriggerStay2D(Collider2D& o) override { Note("Stay", o); }
  void OnTriggerExit2D(Collider2D& o) override { Note("Exit", o); }

 private:
  void Note(const char* what, Collider2D& o) {
    calls->push_back(node()->name() + ":" + what + ":" + o.node()->name());
  }
};

struct Scene {
  Calls calls;
  World w;
  Node* car;
  Node* wheel;
  Node* zone;
  BoxCollider2D* zoneBox;
  BoxCollider2D* wheelBox;

  Scene() {
    w.SetFixedDeltaTime(1.0f / 60.0f);  // one physics step a frame
    car = w.CreateNode("car");
    car->SetPosition({-10, 0, 0});
    car->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    wheel = w.CreateNode("wheel", car);
    wheelBox = AddBox(wheel, {1, 1}, false);
    zone = w.CreateNode("zone");
    zoneBox = AddBox(zone, {2, 2}, true);
    for (Node* n : {car, wheel, zone}) n->AddComponent<TriggerLog>()->calls = &calls;
  }
  static BoxCollider2D* AddBox(Node* n, Vec2 size, bool trigger) {
    auto* b = n->AddComponent<BoxCollider2D>();
    b->size = size;
    b->isTrigger = trigger;
    return b;
  }
  /// Steps one frame and returns the callbacks it produced.
  Calls Frame() {
    calls.clear();
    test::StepFrames(w, 1);
    return calls;
  }
};

TEST(Triggers, EnterStayExitAcrossFramesIncludingDisableDuringOverlap) {
  Scene s;
  EXPECT_EQ(s.Frame(), Calls{});
  s.car->SetPosition({1.4f, 0, 0});  // the wheel's edge touches the zone's: they overlap
  // The wheel's side hears it on the wheel and on its body's node, even when disabled.
  s.car->GetComponent<TriggerLog>()->SetEnabled(false);
  const Calls enter = {"wheel:Enter:zone", "car:Enter:zone", "zone:Enter:wheel"};
  EXPECT_EQ(s.Frame(), enter);
  EXPECT_EQ(s.Frame(), (Calls{"wheel:Stay:zone", "car:Stay:zone", "zone:Stay:wheel"}));
  s.car->SetPosition({0.5f, 0, 0});
  EXPECT_EQ(s.Frame(), (Calls{"wheel:Stay:zone", "car:Stay:zone", "zone:Stay:wheel"}));

  // Disabling the zone's collider mid-overlap ends the pair at once, not at the next step.
  s.calls.clear();
  s.zoneBox->SetEnabled(false);
  const Calls exit = {"wheel:Exit:zone", "car:Exit:zone", "zone:Exit:wheel"};
  EXPECT_EQ(s.calls, exit);
  EXPECT_EQ(s.Frame(), Calls{});
  s.zoneBox->SetEnabled(true);
  EXPECT_EQ(s.Frame(), enter);

  // Deactivating the wheel's node does the same (its own components still hear it);
  // reactivating enters again. The collider enabled first hears first.
  s.calls.clear();
  s.wheel->SetActive(false);
  EXPECT_EQ(s.calls, exit);
  EXPECT_EQ(s.Frame(), Calls{});
  s.wheel->SetActive(true);
  EXPECT_EQ(s.Frame(), (Calls{"zone:Enter:wheel", "wheel:Enter:zone", "car:Enter:zone"}));

  // Driving out of the zone exits at the next step.
  s.car->SetPosition({5, 0, 0});
  EXPECT_EQ(s.Frame(), (Calls{"zone:Exit:wheel", "wheel:Exit:zone", "car:Exit:zone"}));
  EXPECT_EQ(s.Frame(), Calls{});
}

TEST(Triggers, DestroyingAnOverlappingColliderExitsAndLeavesNoDanglingPair) {
  Scene s;
  s.car->SetPosition({0, 0, 0});
  s.Frame();
  s.calls.clear();
  Destroy(s.zone);
  s.Frame();  // the zone goes at the end of this frame: its exits reach the wheel then
  EXPECT_EQ(s.calls, (Calls{"wheel:Stay:zone", "car:Stay:zone", "zone:Stay:wheel",
                            "wheel:Exit:zone", "car:Exit:zone", "zone:Exit:wheel"}));
  EXPECT_EQ(s.Frame(), Calls{});
  EXPECT_EQ(s.w.Get<Physics2D>().OverlapPoint({0, 0}), s.wheelBox);
}

TEST(Triggers, ACallbackThatDisablesAnotherZoneStopsItsPairCleanly) {
  // Two zones under the wheel; the first one's enter switches the second off, so the
  // second pair neither enters nor exits.
  struct SwitchOff : Component {
    Ref<Collider2D> target;
    void OnTriggerEnter2D(Collider2D&) override {
      if (target) target->SetEnabled(false);
    }
  };
  Scene s;
  Node* second = s.w.CreateNode("second");
  BoxCollider2D* secondBox = Scene::AddBox(second, {2, 2}, true);
  second->AddComponent<TriggerLog>()->calls = &s.calls;
  s.zone->AddComponent<SwitchOff>()->target = secondBox;
  s.car->SetPosition({0, 0, 0});
  EXPECT_EQ(s.Frame(), (Calls{"wheel:Enter:zone", "car:Enter:zone", "zone:Enter:wheel"}));
  EXPECT_EQ(s.Frame(), (Calls{"wheel:Stay:zone", "car:Stay:zone", "zone:Stay:wheel"}));
}

TEST(Triggers, NeedABodyOnOneSideAndATriggerOnOne) {
  struct Case {
    bool wheelTrigger, zoneTrigger, body, simulated;
    bool fires;
  };
  const Case cases[] = {
      {false, true, true, true, true},   {true, false, true, true, true},
      {true, true, true, true, true},    {false, false, true, true, false},
      {false, true, false, true, false}, {false, true, true, false, false},
  };
  for (const Case& c : cases) {
    Scene s;
    s.wheelBox->isTrigger = c.wheelTrigger;
    s.zoneBox->isTrigger = c.zoneTrigger;
    if (!c.body)
      DestroyImmediate(s.car->GetComponent<Rigidbody2D>());
    else
      s.car->GetComponent<Rigidbody2D>()->simulated = c.simulated;
    s.car->SetPosition({0, 0, 0});
    EXPECT_EQ(!s.Frame().empty(), c.fires)
        << c.wheelTrigger << c.zoneTrigger << c.body << c.simulated;
  }
  // Two colliders of one body never trigger each other.
  Scene s;
  Node* bumper = s.w.CreateNode("bumper", s.car);
  Scene::AddBox(bumper, {1, 1}, true);
  EXPECT_EQ(s.Frame(), Calls{});
}

}  // namespace
}  // namespace tt
