/*
 * Checks that CameraUtil shrinks the orthographic size on screens wider than 16:9, so that they
 * show no more of the world's width than the reference does.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/camera/CameraUtil.h"

namespace tt {
namespace {

TEST(CameraUtil, WiderThanSixteenByNineKeepsTheReferenceWidth) {
  struct Case {
    int w, h;
    float size;
  } cases[] = {
      {2520, 1080, 5.4f * (9.0f / 21) / (9.0f / 16)},  // 21:9, × 0.762
      {2400, 1080, 5.4f * (1080.0f / 2400) / (1080.0f / 1920)},
      {1920, 1080, 5.4f},
      {1280, 720, 5.4f},
      {1890, 1080, 5.4f},  // narrower screens are never widened
      {1440, 1080, 5.4f},  // 4:3
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    World w;
    w.Get<Screen>().SetSize(c.w, c.h);
    Node* n = w.CreateNode("Main Camera");
    auto* cam = n->AddComponent<Camera>();
    cam->orthographicSize = 5.4f;
    // The screen and the starting size are set first, because the result is read straight after
    // this call with no frame between. At 2400 x 1080 the factor is 0.45 / 0.5625 = 0.8, which
    // gives 4.32.
    n->AddComponent<CameraUtil>();
    EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4);
    // The visible width never exceeds the 19.2 units of the reference.
    EXPECT_LE(2 * cam->orthographicSize * c.w / c.h, 19.2f + 1e-3);
  }
  EXPECT_NEAR((9.0f / 21) / (9.0f / 16), 0.762f, 1e-3);
}

}  // namespace
}  // namespace tt
