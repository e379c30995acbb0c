/*
 * Runs whole frames of a small world through the render service into a back end that records
 * instead of drawing, then checks which sprites arrived, where they were placed, and which were
 * only handed over to be prepared. PreparingBackend adds a chosen set of opaque textures and a log
 * of Prepare calls, and CoverScene puts a screen, a camera and that back end around a world. The
 * tests add sprites, step frames and then read the records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
  cam->orthographicSize = 5.4f;
  cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};

  NullRenderBackend backend(1920, 1080);
  world.Get<RenderService>().SetBackend(&backend);
  Node* n = world.CreateNode("fruit");
  n->SetPosition({3.5f, -1.25f, 0});
  auto* r = n->AddComponent<SpriteRenderer>();
  // 50 x 80 px with a bottom-centre pivot: half a unit wide, 0.8 high.
  r->sprite = CreateSprite(Texture::FromFile("f.svg", Texture::Kind::Svg, 50, 80), {0.5f, 0});
  Node* away = world.CreateNode("far away");
  // The view is 19.2 units wide around x 1, so it ends at 10.6 and a sprite at 40 lies well
  // outside.
  away->SetPosition({40, 0, 0});
  away->AddComponent<SpriteRenderer>()->sprite = r->sprite;

  test::StepFrames(world, 1);
  ASSERT_EQ(backend.lastFrame().size(), 1u) << "the sprite off screen is not drawn";
  EXPECT_EQ(backend.lastClear(), cam->backgroundColor);
  const SpriteDraw& d = backend.lastFrame()[0].draw;
  // dest is measured from the top left and center from dest's corner, so their sum is the pivot on
  // screen. With the camera at (1, 2) and 100 px per unit, the node is 2.5 units right and 3.25
  // below: x is 960 + 250 = 1210, y is 540 - 325 = 215 up from the bottom, which is 865 down from
  // the top.
  Vec3 pivot = cam->WorldToScreenPoint(n->position());  // y up from the bottom
  EXPECT_NEAR(d.dest.x + d.center.x, pivot.x, 0.01f);
  EXPECT_NEAR(d.dest.y + d.center.y, 1080 - pivot.y, 0.01f);
  EXPECT_NEAR(d.dest.width, 50, 0.01f) << "100 px per unit at the reference screen";
  EXPECT_NEAR(d.dest.height, 80, 0.01f);
  EXPECT_NEAR(d.center.y, 80, 0.01f) << "the pivot is the quad's bottom edge";
  EXPECT_FALSE(backend.lastFrame()[0].clip.has_value());

  // With its only camera off the service has no view to draw, and the frame must come out empty
  // rather than repeat the last one.
  cam->SetEnabled(false);
  test::StepFrames(world, 1);
  EXPECT_TRUE(backend.lastFrame().empty());
  // backend was declared after world and is destroyed before it, so the service has to let go of
  // it here.
  world.Get<RenderService>().SetBackend(nullptr);
}

// Records what it is asked to prepare; the textures it calls opaque are the ones given.
class PreparingBackend : public NullRenderBackend {
 public:
  std::vector<const Texture*> opaque;
  struct Prepared {
    const Texture* texture;
    float width;
    bool keep;
  };
  std::vector<Prepared> prepared;

  void Prepare(const SpriteDraw& d, bool keep) override {
    prepared.push_back({d.texture, d.dest.width, keep});
  }
  // A texture that is not listed counts as having holes, so unless a test says otherwise no sprite
  // hides another.
  bool IsOpaque(const SpriteDraw& d) override {
    return std::find(opaque.begin(), opaque.end(), d.texture) != opaque.end();
  }
  bool WasPrepared(const Texture* t) const {
    return std::any_of(prepared.begin(), prepared.end(), [&](auto& p) { return p.texture == t; });
  }
  // Looks at the latest frame only, whereas prepared gathers calls over all frames until a test
  // clears it.
  bool WasDrawn(const Texture* t) const {
    return std::any_of(lastFrame().begin(), lastFrame().end(),
                       [&](auto& r) { return r.draw.texture == t; });
  }
};

struct CoverScene {
  World world;
  PreparingBackend backend;
  // Created from world, so it must stay declared after it.
  Node* camNode = world.CreateNode("Main Camera");

  CoverScene() {
    world.Get<Screen>().SetSize(1920, 1080);
    camNode->SetTag("MainCamera");
    camNode->SetPosition({0, 0, -10});
    camNode->AddComponent<Camera>()->orthographicSize = 5.4f;
    world.Get<RenderService>().SetBackend(&backend);
  }
  ~CoverScene() { world.Get<RenderService>().SetBackend(nullptr); }

  SpriteRenderer* Add(const char* name, Vec3 at, int w, int h, int order, Node* parent = nullptr) {
    Node* n = world.CreateNode(name);
    // Parented before it is placed, so a parent set later cannot shift the sprite away from the
    // given position.
    if (parent) n->SetParent(parent, false);
    n->SetPosition(at);
    auto* r = n->AddComponent<SpriteRenderer>();
    r->sprite =
        CreateSprite(Texture::FromFile(std::string(name) + ".svg", Texture::Kind::Svg, w, h));
    r->sortingOrder = order;
    return r;
  }
  const Texture* TextureOf(SpriteRenderer* r) const { return r->sprite->texture.get(); }
};

TEST(RenderService, AWhollyOpaqueCoverHidesWhatIsBehindItAndHasItsPicturesPrepared) {
  struct Case {
    const char* what;
    float coverScale;
    float coverAlpha;
    float coverAngle;
    bool coverOpaque;
    bool hides;
  };
  // The first row is the plain hiding case, and the later ones change one property each. At scale
  // 1 the 1920 x 1080 picture fills the 19.2 x 10.8 view exactly. At 0.9 it is 1728 x 972 and
  // leaves a border through which sprites behind could show.
  const Case cases[] = {
      {"an opaque picture over the whole view", 1, 1, 0, true, true},
      {"one larger than the view", 1.5f, 1, 0, true, true},
      {"one smaller than the view", 0.9f, 1, 0, true, false},
      {"one drawn translucent", 1, 0.99f, 0, true, false},
      {"one turned", 1, 1, 10, true, false},
      {"a picture with holes", 1, 1, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CoverScene s;
    SpriteRenderer* behind = s.Add("behind", {3.5f, -1.25f, 0}, 50, 80, 0);
    SpriteRenderer* aside = s.Add("aside", {25, 0, 0}, 50, 80, 0);  // off screen, in reach
    SpriteRenderer* far = s.Add("far", {1000, 0, 0}, 50, 80, 0);
    SpriteRenderer* cover = s.Add("cover", {0, 0, 0}, 1920, 1080, 10);
    SpriteRenderer* front = s.Add("front", {1, 1, 0}, 50, 80, 20);
    cover->node()->SetLocalScale({c.coverScale, c.coverScale, 1});
    cover->node()->SetEulerAngles({0, 0, c.coverAngle});
    cover->color.a = c.coverAlpha;
    if (c.coverOpaque) s.backend.opaque.push_back(s.TextureOf(cover));
    test::StepFrames(s.world, 1);

    EXPECT_TRUE(s.backend.WasDrawn(s.TextureOf(cover)));
    EXPECT_TRUE(s.backend.WasDrawn(s.TextureOf(front)));
    // The sprite behind is either drawn or prepared, so exactly one of this check and the next
    // sees it.
    EXPECT_EQ(s.backend.WasDrawn(s.TextureOf(behind)), !c.hides);
    EXPECT_EQ(s.backend.WasPrepared(s.TextureOf(behind)), c.hides);
    // Being off screen is not enough: aside is prepared only in the rows where the cover hides the
    // view.
    EXPECT_EQ(s.backend.WasPrepared(s.TextureOf(aside)), c.hides);
    EXPECT_FALSE(s.backend.WasDrawn(s.TextureOf(aside)));
    EXPECT_FALSE(s.backend.WasPrepared(s.TextureOf(far))) << "no place is that wide";
    // front sorts above the cover, 20 over 10, so it is drawn in this very frame and has nothing
    // to be prepared for.
    EXPECT_FALSE(s.backend.WasPrepared(s.TextureOf(front)));
  }
}

TEST(RenderService, WarmingUpASubtreePreparesItsHiddenPartsOnlyWhenAskedAndKeepsThemIfAsked) {
  CoverScene s;
  Node* panel = s.world.CreateNode("panel");
  SpriteRenderer* shown = s.Add("shown", {0, 0, 0}, 100, 100, 0, panel);
  SpriteRenderer* hidden = s.Add("hidden", {0, 0, 0}, 200, 100, 0, panel);
  hidden->node()->SetActive(false);
  // hidden is off by its own flag, while shown is off only because its panel is. The first request
  // below leaves hidden out, the second takes in both.
  panel->SetActive(false);
  s.world.Get<RenderService>().WarmUp(*panel, false, false);
  test::StepFrames(s.world, 1);
  ASSERT_EQ(s.backend.prepared.size(), 1u) << "the panel as it would show: its shown child";
  EXPECT_EQ(s.backend.prepared[0].texture, s.TextureOf(shown));
  EXPECT_FALSE(s.backend.prepared[0].keep);
  EXPECT_FLOAT_EQ(s.backend.prepared[0].width, 100) << "at the size the camera would draw it";

  s.backend.prepared.clear();
  s.world.Get<RenderService>().WarmUp(*panel, true, true);
  // Two frames, so that a request carried out again on the second one would show up as four
  // entries instead of two.
  test::StepFrames(s.world, 2);
  ASSERT_EQ(s.backend.prepared.size(), 2u) << "asked once, made once";
  EXPECT_TRUE(s.backend.WasPrepared(s.TextureOf(hidden)));
  EXPECT_TRUE(s.backend.prepared[0].keep && s.backend.prepared[1].keep);
  EXPECT_FALSE(s.backend.WasDrawn(s.TextureOf(shown))) << "warming up draws nothing";
}

}  // namespace
}  // namespace tt
