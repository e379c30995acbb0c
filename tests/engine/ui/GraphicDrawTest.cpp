/*
 * Steps a whole UI world and reads back the draws that reached a null back end, so image
 * placement, fill and camera canvases are checked in final pixels. Drawn adds the back end and the
 * list of views to the shared fixture; a test then changes nodes, steps frames and inspects the
 * last frame. Canvas positions have y up while back-end rectangles have y down, so expected values
 * are flipped between the two. The native-size check draws nothing and needs only the fixture.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraViewSource.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace tt {
namespace {

/// Draws the UI fixture's world onto a null back end of the screen's size, with the
/// cameras and the overlay view as the app has them.
struct Drawn : test::UiFixture {
  NullRenderBackend backend{1920, 1080};
  Drawn() {
    RenderService& r = world.Get<RenderService>();
    r.SetBackend(&backend);
    r.SetCameraSource([](const World& w, int width, int height, std::vector<CameraView>& out) {
      CollectCameraViews(w, width, height, out);
      out.push_back(OverlayCameraView(width, height));
    });
  }
  // Detach first: backend is destroyed before the base's world, which would otherwise be torn down
  // with the service still pointing at it.
  ~Drawn() { world.Get<RenderService>().SetBackend(nullptr); }
};

void ExpectRect(const Rect& got, Rect want) {
  EXPECT_NEAR(got.x, want.x, 0.05f);
  EXPECT_NEAR(got.y, want.y, 0.05f);
  EXPECT_NEAR(got.width, want.width, 0.05f);
  EXPECT_NEAR(got.height, want.height, 0.05f);
}

TEST(GraphicDraw, OverlayImagesLandOnTheirScreenPixelsAndFillFromTheLeft) {
  Drawn d;
  Node* bar = d.AddImage("bar", {500, 300}, {200, 40});  // y up: 280..320 from the bottom
  auto* img = bar->GetComponent<Image>();
  d.Frame();
  d.Frame();
  ASSERT_EQ(d.backend.lastFrame().size(), 1u);
  // Back-end pixels have y down: the top edge is 1080 - 320.
  ExpectRect(d.backend.lastFrame()[0].draw.dest, {400, 760, 200, 40});

  img->type = Image::Type::Filled;
  // The width becomes 200 * 0.25 = 50 while the left edge stays at 400.
  img->fillAmount = 0.25f;
  d.Frame();
  ASSERT_EQ(d.backend.lastFrame().size(), 1u);
  ExpectRect(d.backend.lastFrame()[0].draw.dest, {400, 760, 50, 40});

  // An empty fill gives no draw at all, not one of zero width.
  img->fillAmount = 0;
  d.Frame();
  EXPECT_TRUE(d.backend.lastFrame().empty());
}

TEST(GraphicDraw, CameraCanvasDrawsWithItsCameraAndTakesPointers) {
  Drawn d;
  Node* camNode = d.world.CreateNode("Main Camera");
  camNode->SetTag("MainCamera");
  camNode->SetPosition({3, 1, -10});
  auto* cam = camNode->AddComponent<Camera>();
  // Half the view's height: 10.8 world units over 1080 pixels is 100 pixels a unit.
  cam->orthographicSize = 5.4f;
  auto* canvas = d.canvas->GetComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = cam;
  Node* box = d.AddImage("box", {960, 540}, {100, 100});
  d.Frame();

  // 100 reference units are one world unit at the town's scale, centred on the camera.
  auto corners = RectTransform::WorldCorners(*box);
  EXPECT_NEAR(corners[0].x, 2.5f, 1e-3);
  EXPECT_NEAR(corners[0].y, 0.5f, 1e-3);
  EXPECT_NEAR(corners[2].x, 3.5f, 1e-3);
  EXPECT_NEAR(corners[0].z, 0, 1e-3);
  d.Frame();
  ASSERT_EQ(d.backend.lastFrame().size(), 1u);
  ExpectRect(d.backend.lastFrame()[0].draw.dest, {910, 490, 100, 100});

  EXPECT_EQ(d.world.Get<EventSystem>().Raycast({960, 540}), box);
  // 60 pixels right of the centre, 10 past the box's half width.
  EXPECT_EQ(d.world.Get<EventSystem>().Raycast({1020, 540}), nullptr);
}

TEST(GraphicDraw, NativeSizeIsTheSpritesPixels) {
  test::UiFixture ui;
  auto sprite = CreateSprite(Texture::FromPixels(64, 32, std::vector<uint8_t>(64 * 32 * 4, 255)));
  auto* img = ui.AddImage("icon", {100, 100}, {10, 10})->GetComponent<Image>();
  img->sprite = sprite;
  img->SetNativeSize();
  EXPECT_EQ(img->node()->rect()->sizeDelta(), Vec2(64, 32));
}

}  // namespace
}  // namespace tt
