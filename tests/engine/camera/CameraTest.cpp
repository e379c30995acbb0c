/*
 * Checks how an orthographic camera maps between screen pixels, viewport fractions and world
 * units, and how the main camera is chosen. A World owns the Screen whose size gives the aspect,
 * and the test cameras sit on nodes of that world. Camera::main() and allCameras() take no world
 * argument, so a test keeps one World alive at a time.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// size is half the height of the view in world units; the tag defaults to the one Camera::main()
// looks for.
Camera* MakeCamera(World& w, const char* name, Vec3 at, float size,
                   const char* tag = "MainCamera") {
  Node* n = w.CreateNode(name);
  n->SetTag(tag);
  n->SetPosition(at);
  auto* cam = n->AddComponent<Camera>();
  cam->orthographicSize = size;
  return cam;
}

TEST(Camera, ScreenViewportAndWorldAgreeAtSeveralAspects) {
  struct Case {
    int width, height;
    Vec3 camera;
    Vec3 screen;  // z: distance in front of the camera
    // World z is the camera's z plus the screen z: -10 + 12 gives 2 in the fourth case.
    Vec3 world;
  };
  // Size 5.4: 100 pixels a world unit at 1080 pixels high; half widths 9.6 (16:9),
  // 7.2 (4:3) and 11.7 (19.5:9).
  const Case cases[] = {
      {1920, 1080, {0, 0, -10}, {0, 0, 10}, {-9.6f, -5.4f, 0}},
      {1920, 1080, {0, 0, -10}, {1920, 1080, 10}, {9.6f, 5.4f, 0}},
      {1920, 1080, {0, 0, -10}, {1060, 540, 10}, {1, 0, 0}},
      {1920, 1080, {3, -2, -10}, {960, 540, 12}, {3, -2, 2}},
      {1920, 1080, {25.5f, 0, -10}, {0, 1080, 0}, {15.9f, 5.4f, -10}},
      {1440, 1080, {0, 0, -10}, {0, 0, 10}, {-7.2f, -5.4f, 0}},
      {1440, 1080, {-4, 1, -10}, {1440, 540, 10}, {3.2f, 1, 0}},
      {2340, 1080, {0, 0, -10}, {2340, 1080, 10}, {11.7f, 5.4f, 0}},
      {2340, 1080, {10, 0, -10}, {1170, 0, 10}, {10, -5.4f, 0}},
  };
  // Pixel (1060, 540) lies 100 right of the centre (960, 540), which is 1 unit; with the camera at
  // x 25.5, pixel 0 is at 25.5 - 9.6 = 15.9.
  for (const Case& c : cases) {
    World w;
    w.Get<Screen>().SetSize(c.width, c.height);
    Camera* cam = MakeCamera(w, "cam", c.camera, 5.4f);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " at (" +
                             std::to_string(c.screen.x) + ", " + std::to_string(c.screen.y) + ")";
    EXPECT_NEAR(cam->aspect(), float(c.width) / c.height, 1e-6f);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, what);
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, what + " back");
    Vec3 viewport{c.screen.x / c.width, c.screen.y / c.height, c.screen.z};
    ExpectNear(cam->ScreenToViewportPoint(c.screen), viewport, what + " viewport");
    ExpectNear(cam->ViewportToWorldPoint(viewport), c.world, what + " viewport to world");
    ExpectNear(cam->WorldToViewportPoint(c.world), viewport, what + " world to viewport");
    Ray ray = cam->ScreenPointToRay(c.screen);
    // The ray starts in the camera's own plane whatever the depth in screen.z, so its origin takes
    // z from the camera and not from the world point.
    ExpectNear(ray.origin, {c.world.x, c.world.y, c.camera.z}, what + " ray origin");
    ExpectNear(ray.direction, {0, 0, 1}, what + " ray direction");
  }
}

TEST(Camera, MainIsTheFirstEnabledTaggedCameraOnAnActiveNode) {
  World w;
  Camera* ui = MakeCamera(w, "UICamera", {}, 5, "Untagged");
  Camera* off = MakeCamera(w, "off", {}, 5);
  off->SetEnabled(false);
  Camera* hidden = MakeCamera(w, "hidden", {}, 5);
  hidden->node()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* first = MakeCamera(w, "first", {}, 5);
  Camera* second = MakeCamera(w, "second", {}, 5);
  EXPECT_EQ(Camera::main(), first);
  // The untagged camera is listed here although main() passes it over.
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{ui, first, second}));
  first->node()->SetTag("Untagged");  // tags are read at each call
  EXPECT_EQ(Camera::main(), second);
  Destroy(second->node());
  // A frame runs first, so the check does not depend on Destroy taking effect at once.
  w.Step(1.0 / 60);
  EXPECT_EQ(Camera::main(), nullptr);
  hidden->node()->SetActive(true);
  EXPECT_EQ(Camera::main(), hidden);
  EXPECT_EQ(w.Find("UICamera")->GetComponent<Camera>(), ui);
}

TEST(Camera, ScreenRefusesEmptySizes) {
  World w;
  LogCapture log;
  Screen& s = w.Get<Screen>();
  EXPECT_EQ(s.width(), 1920);
  EXPECT_EQ(s.height(), 1080);
  // One bad side refuses the whole size, so the valid 720 and 1280 are not taken either.
  s.SetSize(0, 720);
  s.SetSize(1280, -1);
  EXPECT_EQ(s.width(), 1920);
  EXPECT_EQ(s.height(), 1080);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace tt
