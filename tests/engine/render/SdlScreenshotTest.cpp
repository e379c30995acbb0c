/*
 * Renders small scenes through the SDL back end into an offscreen target and reads the pixels
 * back, so order, placement, masks, flips and turns are checked in the finished image. Scene joins
 * a world, a back end and a fixed camera; Add places a sprite, a stepped frame draws it, and
 * ExpectPixels compares chosen points. Other tests read the back end's counters to see when
 * pictures are rasterised, reused, prepared ahead or dropped, and how a file that cannot be loaded
 * is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteFile.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

const std::string kFixtures = "tests/engine/render/fixtures/";

// A 400 x 200 target seeing x in [-2, 2] and y in [-1, 1]: 100 px per unit, so the
// 100 px fixture squares are one unit wide. Pixel x = (wx + 2) * 100, y = (1 - wy) * 100.
struct Scene {
  World world;
  std::unique_ptr<SdlRenderer> backend;
  RenderService& render = world.Get<RenderService>();

  explicit Scene(int workers = SdlRenderer::kDefaultWorkers)
      : backend(SdlRenderer::CreateOffscreen(400, 200, workers)) {
    render.SetBackend(backend.get());
    // A fixed view takes the place of a Camera node, so the tests need not create one. Its size is
    // half the view's height: 200 px over 2 units gives 100 px per unit, and 400 px then span 4
    // units.
    render.SetCameraSource([](const World&, int w, int h, std::vector<CameraView>& out) {
      CameraView c;
      c.orthographicSize = 1;
      c.pixelWidth = w;
      c.pixelHeight = h;
      c.background = Color::FromRgba8(0, 0, 0);
      out.push_back(c);
    });
  }
  // The back end is destroyed before the world, so the service must stop pointing at it first.
  ~Scene() { render.SetBackend(nullptr); }

  SpriteRenderer* Add(const std::string& art, Vec3 at, float scale = 1) {
    Node* n = world.CreateNode(art);
    n->SetPosition(at);
    n->SetLocalScale({scale, scale, 1});
    auto* r = n->AddComponent<SpriteRenderer>();
    // A bare name such as "red" is looked up among the fixtures, while anything with a slash is
    // taken as a complete path, as for the PNG written to the temporary directory.
    r->sprite = LoadSpriteFile(art.find('/') == std::string::npos ? kFixtures + art + ".svg" : art);
    return r;
  }
};

struct Probe {
  const char* what;
  int x, y;
  uint8_t r, g, b;
};

void ExpectPixels(const PixelImage& image, const std::vector<Probe>& probes) {
  for (const Probe& p : probes) {
    Color c = image.At(p.x, p.y);
    // Allows 3 steps of 255 either way, since blending half of 255 may round to 127 or 128.
    EXPECT_NEAR(c.r * 255, p.r, 3) << p.what << " at " << p.x << "," << p.y;
    EXPECT_NEAR(c.g * 255, p.g, 3) << p.what << " at " << p.x << "," << p.y;
    EXPECT_NEAR(c.b * 255, p.b, 3) << p.what << " at " << p.x << "," << p.y;
  }
}

TEST(SdlScreenshot, OverlappingSpritesInOrderPlaceAndMasks) {
  ASSERT_TRUE(SdlRenderer::CreateOffscreen(1, 1)) << "the software renderer must work headless";
  auto dir = std::filesystem::temp_directory_path() / "tt_sdl_screenshot_test";
  std::filesystem::create_directories(dir);

  // A PNG made by the back end itself: a 20 x 20 orange frame.
  const std::string orangePng = (dir / "orange.png").string();
  {
    auto small = SdlRenderer::CreateOffscreen(20, 20);
    // A frame with no draws holds nothing but its clear colour, which makes the saved picture
    // uniform.
    small->BeginFrame(Color::FromRgba8(255, 128, 0));
    small->EndFrame();
    ASSERT_TRUE(small->SaveScreenshot(orangePng));
  }

  Scene s;
  s.Add("red", {-1, 0, 0});                             // x 50..150, y 50..150
  s.Add("blue", {-0.5f, 0.5f, -1});                     // nearer: over red at x 100..150
  s.Add("green", {-1.5f, -0.5f, 5})->sortingOrder = 1;  // farther, but a higher order
  // White times the tint is 255, 128, 0, and half of that over black is 128, 64, 0, the colour
  // probed at 50, 25.
  s.Add("white", {-1.5f, 0.75f}, 0.3f)->color = {1, 0.5f, 0, 0.5f};  // x 35..65, y 10..40

  Node* maskNode = s.world.CreateNode("mask");
  maskNode->SetPosition({1, 0, 0});
  maskNode->SetLocalScale({0.5f, 0.5f, 1});  // x 275..325, y 75..125
  maskNode->AddComponent<SpriteMask>()->sprite = LoadSpriteFile(kFixtures + "white.svg");
  // Unmasked, yellow would cover x 225..375, y 25..175, but it may show only within the mask.
  // Magenta is nearer and covers the same columns down to y 125, with the mask's area cut out of
  // it, so at 280, 80 the yellow beneath shows through.
  s.Add("yellow", {1, 0, 0}, 1.5f)->maskInteraction = MaskInteraction::VisibleInsideMask;
  s.Add("magenta", {1, 0.5f, -1}, 1.5f)->maskInteraction = MaskInteraction::VisibleOutsideMask;

  s.Add("halves", {0, -0.6f, 0}, 0.6f)->flipX = true;  // x 170..230, y 130..190
  // A positive angle turns counter-clockwise, so the right half, blue, ends up on top and the left
  // half, red, below.
  s.Add("halves", {0, 0.6f, -3}, 0.6f)->node()->SetEulerAngles({0, 0, 90});  // y 10..70
  s.Add(orangePng, {1.5f, 0.8f, -5});                                        // x 340..360, y 10..30

  test::StepFrames(s.world, 1);
  PixelImage image;
  ASSERT_TRUE(s.backend->ReadPixels(image));
  ASSERT_EQ(image.width, 400);
  ASSERT_EQ(image.height, 200);
  ExpectPixels(image, {
                          {"background", 390, 190, 0, 0, 0},
                          {"red alone", 75, 75, 255, 0, 0},
                          {"blue nearer than red", 125, 75, 0, 0, 255},
                          {"red edge", 140, 140, 255, 0, 0},
                          {"green sorts over red by order", 75, 125, 0, 255, 0},
                          {"tinted half-transparent white", 50, 25, 128, 64, 0},
                          {"yellow inside the mask", 300, 110, 255, 255, 0},
                          {"yellow clipped outside the mask", 235, 160, 0, 0, 0},
                          {"yellow clipped just outside the mask", 300, 130, 0, 0, 0},
                          {"magenta clipped inside the mask", 280, 80, 255, 255, 0},
                          {"magenta outside the mask", 260, 40, 255, 0, 255},
                          {"flipped: blue half on the left", 180, 160, 0, 0, 255},
                          {"flipped: red half on the right", 220, 160, 255, 0, 0},
                          {"turned a quarter left: blue half on top", 200, 25, 0, 0, 255},
                          {"turned a quarter left: red half below", 200, 55, 255, 0, 0},
                          {"png sprite", 350, 20, 255, 128, 0},
                      });

  const std::string shot = (dir / "shot.png").string();
  ASSERT_TRUE(s.backend->SaveScreenshot(shot));
  auto info = ReadImageInfo(shot);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 400);
  EXPECT_EQ(info->height, 200);
}

TEST(SdlScreenshot, SvgIsRasterisedOncePerSizeBucket) {
  Scene s;
  SpriteRenderer* r = s.Add("red", {0, 0, 0});
  test::StepFrames(s.world, 1);
  const int base = s.backend->cachedTextureCount();
  EXPECT_EQ(base, 1);
  // 1.1 and 1.15 share a bucket; 2.0 needs a sharper one.
  for (float scale : {1.1f, 1.15f, 1.1f}) {
    r->node()->SetLocalScale({scale, scale, 1});
    test::StepFrames(s.world, 1);
  }
  // Three draws add one picture: 1.1 makes it, then 1.15 and the second 1.1 reuse it. The one made
  // for scale 1 is still cached and counted.
  EXPECT_EQ(s.backend->cachedTextureCount(), base + 1);
  r->node()->SetLocalScale({2, 2, 1});
  test::StepFrames(s.world, 1);
  EXPECT_EQ(s.backend->cachedTextureCount(), base + 2);
  PixelImage image;
  ASSERT_TRUE(s.backend->ReadPixels(image));
  // At scale 2 the square spans x 100..300, so the probes sit 5 px to either side of its left
  // edge.
  ExpectPixels(image,
               {{"scaled up twice", 105, 5, 255, 0, 0}, {"still background", 95, 5, 0, 0, 0}});
}

TEST(SdlScreenshot, ASpriteScaledFarPastTheViewDrawsItsVisiblePartFromACappedPicture) {
  // The halves picture (red left, blue right), scaled until one pixel of it covers hundreds
  // of the view's, turned and mirrored; its middle put beside the view, so the view sees
  // one half (a pixel that large is soft at its edges, so no edge is in view).
  struct Case {
    const char* what;
    Vec3 at;
    float scale, angle;
    bool flipX;
    uint8_t r, g, b;
  };
  // At x20 the one-unit picture is 20 units wide, and centred on x 3 it spans -7..13. The view's
  // -2..2 then lies wholly left of the middle and sees red. Mirroring swaps the halves, and a
  // quarter turn puts red below the middle, so those rows expect the colour that ends up facing
  // the view.
  const Case cases[] = {
      {"x20, the left half", {3, 0, 0}, 20, 0, false, 255, 0, 0},
      {"x10^4, the left half", {3, 0, 0}, 1e4f, 0, false, 255, 0, 0},
      {"x10^4, the right half", {-3, 0, 0}, 1e4f, 0, false, 0, 0, 255},
      {"x10^4 mirrored, the left half", {3, 0, 0}, 1e4f, 0, true, 0, 0, 255},
      {"x10^4 turned a quarter, below its middle", {0, 2, 0}, 1e4f, 90, false, 255, 0, 0},
      {"x10^4 turned a quarter, above its middle", {0, -2, 0}, 1e4f, 90, false, 0, 0, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    SpriteRenderer* r = s.Add("halves", c.at, c.scale);
    r->node()->SetEulerAngles({0, 0, c.angle});
    r->flipX = c.flipX;
    test::StepFrames(s.world, 1);
    PixelImage image;
    ASSERT_TRUE(s.backend->ReadPixels(image));
    ExpectPixels(image, {{"top left", 5, 5, c.r, c.g, c.b},
                         {"middle", 200, 100, c.r, c.g, c.b},
                         {"bottom right", 395, 195, c.r, c.g, c.b}});
    float pixelScale = 0;
    s.backend->Acquire(*r->sprite->texture, c.scale * 100, pixelScale);
    // The fixture is 100 px a side, so pixelScale times 100 is the rasterised side. At x10^4 the
    // sprite's side on screen is 1,000,000 px, which has to come from stretching a far smaller
    // picture.
    EXPECT_LE(pixelScale * 100, 4096) << "rasterised at most 4096 pixels a side";
  }
}

// What a loading panel covers is made while it shows, and looks the same once uncovered
// as if it had been drawn at once; the frame that uncovers it makes nothing.
TEST(SdlScreenshot, PicturesPreparedUnderACoverShowAsIfDrawnAtOnceAndAreNotMadeOnTheDraw) {
  auto placeArt = [](Scene& s) {
    s.Add("red", {-1, 0, 0});
    s.Add("halves", {0.5f, 0.2f, -1}, 0.7f)->node()->SetEulerAngles({0, 0, 30});
    s.Add("blue", {1.2f, -0.5f, 0}, 1.3f)->color = {1, 1, 1, 0.5f};
  };
  // The same art drawn with no cover gives the image that the uncovered scenes must match.
  Scene reference;
  placeArt(reference);
  test::StepFrames(reference.world, 1);
  PixelImage expected;
  ASSERT_TRUE(reference.backend->ReadPixels(expected));

  for (int workers : {0, 2}) {
    SCOPED_TRACE(workers);
    Scene s(workers);
    SpriteRenderer* cover = s.Add("white", {0, 0, 0}, 4);  // 400 x 400 over the 400 x 200 view
    cover->sortingOrder = 100;
    test::StepFrames(s.world, 1);
    // Read after the cover's own first draw, so the picture made for the cover is not counted
    // against the covered art.
    const int made = s.backend->picturesMadeOnDraw();
    placeArt(s);
    // Without workers FinishPreparing is not called below, so these three frames alone must get
    // the three covered pictures made.
    test::StepFrames(s.world, 3);
    PixelImage covered;
    ASSERT_TRUE(s.backend->ReadPixels(covered));
    ExpectPixels(covered, {{"the cover", 100, 100, 255, 255, 255}});
    EXPECT_EQ(s.backend->picturesMadeOnDraw(), made) << "nothing is made for what is covered";
    if (workers > 0) s.backend->FinishPreparing();
    // The cover plus red, halves and blue: the covered three are in the cache before they are ever
    // drawn.
    EXPECT_EQ(s.backend->cachedTextureCount(), 4);

    cover->node()->SetActive(false);
    test::StepFrames(s.world, 1);
    EXPECT_EQ(s.backend->picturesMadeOnDraw(), made);
    PixelImage image;
    ASSERT_TRUE(s.backend->ReadPixels(image));
    // Compares every byte rather than a few probes, so a picture prepared at a different size from
    // the one a direct draw uses would show up in its edges.
    EXPECT_EQ(image.rgba, expected.rgba);
  }
}

TEST(SdlScreenshot, TheCacheStaysWithinItsBoundExceptForPicturesKeptWarm) {
  Scene s;
  // Each 100 px fixture at scale 1 is 40,000 bytes; the bound holds two of them.
  s.backend->SetPictureBound(80'000);
  SpriteRenderer* warm = s.Add("green", {0, 0, 0});
  SpriteDraw keep;
  keep.texture = warm->sprite->texture.get();
  keep.source = warm->sprite->rect;
  // The same 100 px at which the sprite is drawn at the end of the test, so that draw can use this
  // picture and need not make one in another size.
  keep.dest = {0, 0, 100, 100};
  s.backend->Prepare(keep, true);
  s.backend->FinishPreparing();
  // Switched off so that no frame in the loop draws it; only the request to keep it can hold it in
  // the cache.
  warm->node()->SetActive(false);
  std::vector<SpriteRenderer*> shown;
  for (const char* art : {"red", "blue", "yellow", "magenta", "halves"}) {
    // Leaves just the newest sprite on. With the kept picture that makes 40,000 + 40,000 bytes,
    // exactly the bound, while two shown at once would need 120,000.
    for (SpriteRenderer* r : shown) r->node()->SetActive(false);
    shown.push_back(s.Add(art, {0, 0, 0}));
    test::StepFrames(s.world, 1);
    EXPECT_LE(s.backend->cachedBytes(), 80'000u) << art;
  }
  EXPECT_EQ(s.backend->cachedTextureCount(), 2) << "the one kept warm and the last drawn";
  const int made = s.backend->picturesMadeOnDraw();
  warm->node()->SetActive(true);
  test::StepFrames(s.world, 1);
  EXPECT_EQ(s.backend->picturesMadeOnDraw(), made) << "the kept picture was still there";
}

TEST(SdlScreenshot, MissingPictureIsLoggedOnceAndSkipped) {
  Scene s;
  SpriteRenderer* r = s.Add("red", {0, 0, 0});
  r->sprite = CreateSprite(Texture::FromFile("/no/such.svg", Texture::Kind::Svg, 100, 100));
  LogCapture log;
  // The sprite stays in the scene for three frames, so the failure has to be remembered: a new
  // attempt each frame would log three errors.
  test::StepFrames(s.world, 3);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("/no/such.svg", LogLevel::Error));
}

}  // namespace
}  // namespace tt
