/*
 * Steps small scenes frame by frame and checks when components get their callbacks, when destroyed
 * objects disappear, and how long coroutines and delayed calls live. Each test builds its own
 * World and advances it with StepFrames, a sixtieth of a second per frame. Switching nodes and
 * components on or off takes effect inside the call, while Destroy waits for the end of the next
 * stepped frame, so the order of calls and steps is part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

using test::Recorder;
using test::StepFrames;
using Log_ = std::vector<std::string>;

// Stores the address of the log, so the log must outlive the component. Awake and OnEnable are
// recorded only when the caller holds a BuildScope, which delays them until these fields are set.
Recorder* AddRecorder(Node* n, Log_& log, std::string label) {
  auto* r = n->AddComponent<Recorder>();
  r->log = &log;
  r->label = std::move(label);
  return r;
}

TEST(Lifecycle, OrderAcrossFramesActivationAndDestroy) {
  Log_ log;  // outlives the world, which records into it as it closes
  World w;
  // The fixed step equals the frame length: the first frame runs no fixed step, and each later one
  // here runs a single FixedUpdate ahead of Update.
  w.SetFixedDeltaTime(1.0f / 60.0f);
  Node* n = w.CreateNode("a");
  // Fields are set after AddComponent, so Awake/OnEnable of the first happen unrecorded;
  // record from a build scope instead, as instantiation does.
  {
    World::BuildScope scope(w);
    AddRecorder(n, log, "a");
  }
  StepFrames(w, 1);
  n->SetActive(false);
  n->SetActive(true);
  StepFrames(w, 1);
  Destroy(n);
  // The marker shows that Destroy itself called nothing: the node still gets a full frame, and
  // OnDisable and OnDestroy follow its LateUpdate.
  log.push_back("-");
  StepFrames(w, 1);
  const Log_ expected = {"a:Awake",      "a:OnEnable",   "a:Start",     "a:Update",
                         "a:LateUpdate", "a:OnDisable",  "a:OnEnable",  "a:FixedUpdate",
                         "a:Update",     "a:LateUpdate", "-",           "a:FixedUpdate",
                         "a:Update",     "a:LateUpdate", "a:OnDisable", "a:OnDestroy"};
  EXPECT_EQ(log, expected);
}

TEST(Lifecycle, InactiveNodeDefersAwakeAndDisabledComponentSkipsSteps) {
  Log_ log;
  World w;
  Node* parent = w.CreateNode("p");
  parent->SetActive(false);
  Node* child = w.CreateNode("c", parent);
  {
    World::BuildScope scope(w);
    AddRecorder(child, log, "c");
  }
  StepFrames(w, 2);
  EXPECT_TRUE(log.empty());
  // Switching the parent on wakes the child inside the call, before another frame is stepped.
  parent->SetActive(true);
  EXPECT_EQ(log, (Log_{"c:Awake", "c:OnEnable"}));
  log.clear();
  child->GetComponent<Recorder>()->SetEnabled(false);
  StepFrames(w, 2);
  EXPECT_EQ(log, (Log_{"c:OnDisable"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    Log_* log;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      auto* r = node()->AddComponent<Recorder>();
      // Awake and OnEnable have already run inside AddComponent, with no log set, so the expected
      // list begins at Start.
      r->log = log;
      r->label = "new";
    }
  };
  Log_ log;
  World w;
  w.SetFixedDeltaTime(1.0f);  // no fixed steps in these frames
  Node* n = w.CreateNode("n");
  n->AddComponent<Spawner>()->log = &log;
  StepFrames(w, 1);  // the spawner starts and adds the recorder during its first Update
  EXPECT_TRUE(log.empty()) << "a component added during Update gets no steps that frame";
  StepFrames(w, 1);
  EXPECT_EQ(log, (Log_{"new:Start", "new:Update", "new:LateUpdate"}));
}

TEST(Lifecycle, DestroyedNodeRefsReadNullAfterTheFrame) {
  World w;
  Node* n = w.CreateNode("n");
  Node* child = w.CreateNode("child", n);
  auto* comp = child->AddComponent<Recorder>();
  Ref<Node> rn(n), rc(child);
  Ref<Recorder> rcomp(comp);
  Destroy(n);
  EXPECT_TRUE(rn) << "still answers until the end of the frame";
  StepFrames(w, 1);
  EXPECT_FALSE(rn);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rcomp);
  EXPECT_EQ(w.Find("n"), nullptr);
}

TEST(Lifecycle, MisuseLogsAndKeepsTheSceneConsistent) {
  World w;
  LogCapture cap;
  Log::SetConsole(false);
  Node* a = w.CreateNode("a");
  Node* b = w.CreateNode("b", a);
  // A node can be neither its own parent nor a child of its own child. Each attempt logs one error
  // and leaves the tree as it was.
  b->SetParent(b);
  a->SetParent(b);
  EXPECT_EQ(b->parent(), a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(cap.Count(LogLevel::Error), 2);
  Destroy(a);
  // The node lives until the frame ends, so the pointer is still valid here; the repeated call
  // only logs the third error.
  Destroy(a);
  EXPECT_EQ(cap.Count(LogLevel::Error), 3);
  StepFrames(w, 1);
  Destroy(nullptr);
  EXPECT_EQ(cap.Count(LogLevel::Error), 4);
  EXPECT_TRUE(w.activeScene()->roots().empty());
  Log::SetConsole(true);
}

struct Looper : Component {
  int ticks = 0;
  RoutineHandle h;
  Routine Loop() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
};

TEST(Routines, StopOnDeactivationAndStayStoppedAfterReactivation) {
  World w;
  Node* n = w.CreateNode("n");
  auto* l = n->AddComponent<Looper>();
  l->h = l->StartCoroutine(l->Loop());
  EXPECT_EQ(l->ticks, 1) << "runs at once up to its first wait";
  StepFrames(w, 3);
  EXPECT_EQ(l->ticks, 4);
  l->SetEnabled(false);
  StepFrames(w, 1);
  EXPECT_EQ(l->ticks, 5) << "a disabled component's routine keeps running";
  // Unlike disabling the component, deactivating its node ends the routine within the call, and
  // reactivating does not resume it.
  n->SetActive(false);
  EXPECT_FALSE(l->h.IsRunning());
  n->SetActive(true);
  StepFrames(w, 3);
  EXPECT_EQ(l->ticks, 5);
  n->SetActive(false);
  LogCapture cap;
  Log::SetConsole(false);
  EXPECT_FALSE(l->StartCoroutine(l->Loop()));
  EXPECT_TRUE(cap.Contains("inactive", LogLevel::Error));
  Log::SetConsole(true);
}

TEST(Routines, WaitForSecondsAndNestedRoutines) {
  struct Seq : Component {
    std::vector<std::pair<std::string, double>> marks;
    Routine Inner() {
      co_await WaitForSeconds(0.5f);
      marks.push_back({"inner", world()->time().time});
    }
    Routine Outer() {
      co_await WaitForSeconds(1.0f);
      marks.push_back({"outer", world()->time().time});
      // Outer stays suspended until Inner has finished, so the marks come at about 1.0, 1.5 and
      // 1.5 seconds.
      co_await StartCoroutine(Inner());
      marks.push_back({"after", world()->time().time});
    }
  };
  World w;
  auto* s = w.CreateNode("n")->AddComponent<Seq>();
  s->StartCoroutine(s->Outer());
  StepFrames(w, 120);
  ASSERT_EQ(s->marks.size(), 3u);
  // A wait ends on a frame and may overrun by up to one, so the second mark, which follows two
  // waits, is allowed two frames.
  EXPECT_NEAR(s->marks[0].second, 1.0, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(s->marks[1].second, 1.5, 2.0 / 60 + 1e-6);
  EXPECT_GE(s->marks[2].second, s->marks[1].second);
}

TEST(Invokes, FireAfterDelaySurviveDisablingAndDieWithTheComponent) {
  World w;
  Node* n = w.CreateNode("n");
  auto* c = n->AddComponent<Recorder>();
  int once = 0, repeated = 0, negative = 0;
  c->Invoke("once", 0.5f, [&] { ++once; });
  c->InvokeRepeating("rep", 0.0f, 0.25f, [&] { ++repeated; });
  c->Invoke("neg", -3.0f, [&] { ++negative; });
  EXPECT_TRUE(c->IsInvoking("once"));
  c->SetEnabled(false);
  n->SetActive(false);
  StepFrames(w, 29);  // 0.483 s
  EXPECT_EQ(once, 0);
  EXPECT_EQ(negative, 1);
  StepFrames(w, 2);  // 0.517 s
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(c->IsInvoking("once"));
  EXPECT_EQ(repeated, 3);  // 0, 0.25, 0.5
  // By the next check 61 frames have passed, so without the cancel the calls due at 0.75 and 1.0 s
  // would have raised the count.
  c->CancelInvoke("rep");
  StepFrames(w, 30);
  EXPECT_EQ(repeated, 3);
  c->Invoke("late", 0.1f, [&] { ++once; });
  Destroy(c);
  StepFrames(w, 30);
  EXPECT_EQ(once, 1);
}

TEST(Transforms, WorldAndLocalValuesThroughParents) {
  World w;
  Node* p = w.CreateNode("p");
  p->SetPosition({1, 2, 0});
  p->SetLocalScale({2, 2, 1});
  p->SetEulerAngles({0, 0, 90});
  Node* c = w.CreateNode("c", p);
  c->SetLocalPosition({1, 0, 0});
  // The parent scales (1, 0, 0) to (2, 0, 0), turns it to (0, 2, 0) and adds its own (1, 2, 0).
  EXPECT_EQ(c->position(), Vec3(1, 4, 0));
  c->SetPosition({5, 5, 1});
  EXPECT_EQ(c->position(), Vec3(5, 5, 1));
  // Leaving a parent keeps the world values by default, so the parent's scale and turn move into
  // the local ones.
  c->SetParent(nullptr);
  EXPECT_EQ(c->localPosition(), Vec3(5, 5, 1));
  EXPECT_EQ(c->localScale(), Vec3(2, 2, 1));
  EXPECT_NEAR(c->eulerAngles().z, 90, 1e-3);
  // With false the local values are kept instead, and the node jumps in the world, here to (-9,
  // 12, 1).
  c->SetParent(p, false);
  EXPECT_EQ(c->localPosition(), Vec3(5, 5, 1));
  EXPECT_EQ(p->Find("c"), c);
  Node* deep = w.CreateNode("zui", w.CreateNode("box", c));
  EXPECT_EQ(c->Find("box/zui"), deep);
  deep->parent()->SetActive(false);
  EXPECT_EQ(c->Find("box/zui"), deep) << "child paths find inactive nodes";
  EXPECT_EQ(w.Find("zui"), nullptr) << "name lookups see only active nodes";
}

}  // namespace
}  // namespace tt
