/*
 * Checks helpers that collect a node's descendants and that read one finger's state and position.
 * The tree test compares exact result order, and the touch test follows one finger through press,
 * rest, release and absence, stepping a frame after each input change before reading it.
 */
#include <gtest/gtest.h>

#include "core/CommonUtil.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

struct Marker : Component {};

TEST(CommonUtil, FindChildGathersDescendantsInPreOrder) {
  World w;
  Node* root = w.CreateNode("root");
  Node* a = w.CreateNode("a", root);
  Node* a1 = w.CreateNode("a1", a);
  Node* a2 = w.CreateNode("a2", a);
  Node* b = w.CreateNode("b", root);
  b->SetActive(false);  // inactive parts are gathered as well
  Node* b1 = w.CreateNode("b1", b);
  Node* stranger = w.CreateNode("x");
  // The list starts with an unrelated node to show that results are appended and earlier contents
  // kept.
  std::vector<Node*> list{stranger};
  CommonUtil::FindChild(root, list);
  EXPECT_EQ(list, (std::vector<Node*>{stranger, a, a1, a2, b, b1}));

  std::vector<Node*> leaf;
  CommonUtil::FindChild(a1, leaf);
  EXPECT_TRUE(leaf.empty());

  a1->AddComponent<Marker>();
  Marker* m = b1->AddComponent<Marker>();
  root->AddComponent<Marker>();  // the parent itself is not gathered
  std::vector<Marker*> markers;
  CommonUtil::FindChildAll(root, markers);
  EXPECT_EQ(markers, (std::vector<Marker*>{a1->GetComponent<Marker>(), m}));
}

TEST(CommonUtil, OneFingersPositionAndPhase) {
  World w;
  Node* cam = w.CreateNode("cam");
  cam->SetTag("MainCamera");
  cam->SetPosition({1, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 5.4f;
  auto& input = w.Get<Input>();
  input.PressFinger(2, {960, 540});
  test::StepFrames(w, 1);
  // The codes seen here are 1 in the frame of the press, 3 while resting, 4 in the frame of the
  // release and 0 with no such finger.
  EXPECT_EQ(CommonUtil::TouchState(2), 1);
  EXPECT_EQ(CommonUtil::TouchPosition(2), (Vec2{960, 540}));
  // The pressed point is the middle of the view, so in world space it lands on the camera's own x
  // and y, (1, 0).
  EXPECT_EQ(CommonUtil::TouchPosition(2, true), (Vec2{1, 0}));
  test::StepFrames(w, 1);
  EXPECT_EQ(CommonUtil::TouchState(2), 3);  // resting
  input.ReleaseFinger(2, {960, 540});
  test::StepFrames(w, 1);
  EXPECT_EQ(CommonUtil::TouchState(2), 4);
  test::StepFrames(w, 1);
  EXPECT_EQ(CommonUtil::TouchState(2), 0);
  // An absent finger reads as zero, which is also a valid position; TouchState tells the two
  // apart.
  for (bool world : {false, true}) EXPECT_EQ(CommonUtil::TouchPosition(2, world), Vec2::zero());
  EXPECT_EQ(CommonUtil::TouchState(-2147483647 - 1), 0);
}

}  // namespace
}  // namespace tt
