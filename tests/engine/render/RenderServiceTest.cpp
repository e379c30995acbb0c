/*
 * Runs one frame from scene to back end and checks the quad that arrives. A Camera component and
 * two sprites are set up in a world, StepFrames makes RenderService draw, and NullRenderBackend
 * records the calls for inspection. It covers the placement of the quad, the dropping of sprites
 * out of view, and the empty frame when no camera is enabled.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

// The town's set-up: camera at z -10, size 5.4, on a 1920x1080 screen.
TEST(RenderService, DrawsWhereTheCameraSaysAndCullsOffscreen) {
  World world;
  world.Get<Screen>().SetSize(1920, 1080);
  Node* camNode = world.CreateNode("Main Camera");
  camNode->SetTag("MainCamera");
  camNode->SetPosition({1, 2, -10});
  auto* cam = camNode->AddComponent<Camera>();
  // Half the height of the view: 10.8 units over 1080 px give 100 px per unit.
  cam->orthographicSize = 5.4f;
  cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};

  NullRenderBackend backend(1920, 1080);
  world.Get<RenderService>().SetBackend(&backend);
  Node* n = world.CreateNode("fruit");
  n->SetPosition({3.5f, -1.25f, 0});
  auto* r = n->AddComponent<SpriteRenderer>();
  // 50 x 80 px with a bottom-centre pivot: half a unit wide, 0.8 high.
  r->sprite = CreateSprite(Texture::FromFile("f.svg", Texture::Kind::Svg, 50, 80), {0.5f, 0});
  // The view is 19.2 units wide around x = 1 and so ends at 10.6, far short of 40.
  Node* away = world.CreateNode("far away");
  away->SetPosition({40, 0, 0});
  away->AddComponent<SpriteRenderer>()->sprite = r->sprite;

  test::StepFrames(world, 1);
  ASSERT_EQ(backend.lastFrame().size(), 1u) << "the sprite off screen is not drawn";
  EXPECT_EQ(backend.lastClear(), cam->backgroundColor);
  const SpriteDraw& d = backend.lastFrame()[0].draw;
  // The node lies 2.5 right of and 3.25 below the camera, so the pivot is at x = 960 + 250 = 1210
  // and y = 540 - 325 = 215 from the bottom. The quad's y runs down from the top, hence 1080 - 215
  // = 865.
  Vec3 pivot = cam->WorldToScreenPoint(n->position());  // y up from the bottom
  EXPECT_NEAR(d.dest.x + d.center.x, pivot.x, 0.01f);
  EXPECT_NEAR(d.dest.y + d.center.y, 1080 - pivot.y, 0.01f);
  EXPECT_NEAR(d.dest.width, 50, 0.01f) << "100 px per unit at the reference screen";
  EXPECT_NEAR(d.dest.height, 80, 0.01f);
  EXPECT_NEAR(d.center.y, 80, 0.01f) << "the pivot is the quad's bottom edge";
  EXPECT_FALSE(backend.lastFrame()[0].clip.has_value());

  cam->SetEnabled(false);
  test::StepFrames(world, 1);
  EXPECT_TRUE(backend.lastFrame().empty());
  // The back end is declared after the world and destroyed before it, so the service must let go
  // of the pointer first.
  world.Get<RenderService>().SetBackend(nullptr);
}

}  // namespace
}  // namespace tt
