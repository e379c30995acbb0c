/*
 * Checks the two components that make a camera follow a target: CamTarget, which follows along x
 * while the target's place is active, and FollowTargetX, which keeps x between fixed bounds. Each
 * case sets the positions, steps one frame and compares the whole camera position.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "scenes/camera/CamTarget.h"
#include "scenes/camera/FollowTargetX.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

TEST(CamTarget, FollowsTheTargetWhileItsPlaceIsActive) {
  World w;
  Node* run = w.CreateNode("Run");
  Node* car = w.CreateNode("Car", w.CreateNode("road", run));
  Node* cam = w.CreateNode("Main Camera", run);
  cam->SetPosition({0, 0, -10});
  auto* follow = cam->AddComponent<CamTarget>();
  follow->Target = car;
  follow->offset = {2, 1, 0};
  car->SetPosition({5, -1, 3});
  test::StepFrames(w, 1);
  // x is 5 + 2 = 7. The camera keeps its own y and z, although the offset's y and the car's y and
  // z are not zero.
  EXPECT_EQ(cam->position(), (Vec3{7, 0, -10}));
  // Another place shows: the camera moved into it stays where that place puts it.
  cam->SetParent(w.CreateNode("Home"));
  // The camera has already left Run and stays active itself, so only the target's inactive place
  // can stop the following; otherwise x would become 9 + 2 = 11.
  run->SetActive(false);
  cam->SetPosition({1, 0, -10});
  car->SetPosition({9, 0, 0});
  test::StepFrames(w, 1);
  EXPECT_EQ(cam->position(), (Vec3{1, 0, -10}));
}

TEST(FollowTargetX, FollowsTheTargetXBetweenFixedBounds) {
  struct Case {
    float targetX, x, y, z;
  } cases[] = {
      {10, 11, 2, 0},
      {-5, -0.3f, 0, -10},
      {100, 89.35f, 0, -10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.targetX);
    World w;
    Node* target = w.CreateNode("car");
    Node* cam = w.CreateNode("cam");
    cam->SetPosition({0, 2, -10});
    auto* follow = cam->AddComponent<FollowTargetX>();
    follow->Target = target;
    follow->offset = {1, 0, 0};
    target->SetPosition({c.targetX, 7, 0});
    test::StepFrames(w, 1);
    // Target 10 gives 10 + 1 = 11, within bounds, and the camera keeps its y of 2. Target -5 gives
    // -4, which is held at -0.3, and there y and z become 0 and -10.
    EXPECT_EQ(cam->position(), (Vec3{c.x, c.y, c.z}));
  }
}

}  // namespace
}  // namespace tt
