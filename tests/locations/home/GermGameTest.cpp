/*
 * Builds a miniature germ game in the fixture town and checks its whole round: opening locks the
 * camera pan and hides both sets of controls, tapping six germs sets off the celebration, and the
 * game closes itself five seconds later. Each test constructs GermGame, runs a frame, then calls
 * Open. The germs share the static Bacteria::count, which opening the game sets back to zero.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "locations/home/Bacteria.h"
#include "scenes/camera/MoveCamera.h"
#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

/// The germ game closed below the home: game root, board, germs; the camera pans, and
/// both the camera's and the home's controls are showing.
struct GermGame : Town {
  MoveCamera* pan;
  Node *cameraControls, *homeControls, *game;
  ParticleSystem* finish;
  std::vector<Bacteria*> germs;

  // Kinds repeat every three germs, so with six of them red is 0 and 3, blue 1 and 4, yellow 2 and
  // 5. Tests pick germs by these indices.
  explicit GermGame(int n = Bacteria::kGerms) {
    World::BuildScope scope(w);
    // An off-centre camera shows that the celebration follows the view: it is expected at x 12, y
    // 1 + 5.4 = 6.4, and at z 0 rather than the camera's -10.
    camera->node()->SetPosition({12, 1, -10});
    pan = camera->node()->AddComponent<MoveCamera>();
    cameraControls = w.CreateNode("Canvas", camera->node());
    homeControls = w.CreateNode("Canvas", home);
    w.CreateNode("eat")->AddComponent<ParticleSystem>();
    finish = w.CreateNode("finish", home)->AddComponent<ParticleSystem>();
    // Must not start by itself, or isPlaying would say nothing about the sixth germ.
    finish->playOnAwake = false;
    game = w.CreateNode("germs", home);
    game->SetActive(false);
    Node* board = w.CreateNode("board", game);
    const bacteria kinds[] = {bacteria::red, bacteria::blue, bacteria::yellow};
    for (int i = 0; i < n; ++i) {
      Node* g = w.CreateNode("germ", board);
      g->SetLocalPosition({i - 3.0f, 0, 0});
      g->AddComponent<SpriteRenderer>()->sprite = test::BlankSprite(1, 1);
      auto* b = g->AddComponent<Bacteria>();
      b->_bacteria = kinds[i % 3];
      // The order matters: sprites[0] is the blink frame that GermsMoveByKind watches for.
      b->sprites = {test::BlankSprite(1, 1, "blink"), test::BlankSprite(1, 1, "open")};
      b->Finish = finish;
      germs.push_back(b);
    }
  }
  void Open() {
    game->SetActive(true);
    Frames(1);
  }
};

TEST(HomeGermGame, OpeningLocksTheCameraAndHidesTheControls) {
  GermGame t;
  t.Frames(1);
  t.Open();
  EXPECT_FALSE(t.pan->enabled());
  EXPECT_FALSE(t.cameraControls->activeSelf());
  EXPECT_FALSE(t.homeControls->activeSelf());
}

TEST(HomeGermGame, TheSixthGermCelebratesAboveTheViewAndTheGameClosesFiveSecondsLater) {
  GermGame t;
  t.Frames(1);
  t.Open();
  for (int i = 0; i < 5; ++i) {
    t.germs[i]->OnClick();
    t.germs[i]->OnClick();  // a quick second tap on a fading germ counts once
  }
  EXPECT_EQ(Bacteria::count, 5);
  // Five germs are gone and time passes, so only the sixth tap can account for the celebration.
  t.Seconds(1);
  EXPECT_FALSE(t.finish->isPlaying());
  t.germs[5]->OnClick();
  EXPECT_TRUE(t.finish->isPlaying());
  EXPECT_NEAR(t.finish->node()->position().x, 12, 1e-4f);
  EXPECT_NEAR(t.finish->node()->position().y, 1 + 5.4f, 1e-4f);
  EXPECT_NEAR(t.finish->node()->position().z, 0, 1e-4f);
  EXPECT_TRUE(t.pan->enabled()) << "panning works again at once";
  // 4.9 s and then 0.2 s more bracket the five-second delay. Panning returns with the last tap,
  // but the controls wait for the close.
  t.Seconds(4.9f);
  EXPECT_TRUE(t.game->activeSelf());
  EXPECT_FALSE(t.cameraControls->activeSelf());
  t.Seconds(0.2f);
  EXPECT_FALSE(t.game->activeSelf());
  EXPECT_TRUE(t.cameraControls->activeSelf());
  EXPECT_TRUE(t.homeControls->activeSelf());

  t.Open();  // played again: every germ is back and the count starts over
  EXPECT_EQ(Bacteria::count, 0);
  for (auto* g : t.germs) EXPECT_EQ(g->sr->color, Color::white());
  EXPECT_FALSE(t.pan->enabled());
}

TEST(HomeGermGame, AGameWithFewerGermsSaysSoAndNeverFinishes) {
  GermGame t(5);
  t.Frames(1);
  t.Open();
  int germErrors = 0;
  // Counts only errors that begin with "Bacteria"; one is expected for the whole game, not one per
  // germ.
  for (auto& l : t.log.lines())
    germErrors += l.level == LogLevel::Error && l.text.find("Bacteria") == 0;
  EXPECT_EQ(germErrors, 1);
  for (auto* g : t.germs) g->OnClick();
  // Eight seconds outlast the five-second closing delay, so a game that wrongly finished would be
  // hidden by now.
  t.Seconds(8);
  EXPECT_TRUE(t.game->activeSelf());
  EXPECT_FALSE(t.pan->enabled());
  EXPECT_FALSE(t.finish->isPlaying());
}

TEST(HomeGermGame, GermsMoveByKind) {
  GermGame t;
  t.Frames(1);
  t.Open();
  Bacteria* red = t.germs[0];
  Bacteria* yellow = t.germs[2];
  bool blinked = false;
  float highest = 0;
  // Samples every frame, because a blink or the top of a hop can be brief; the tolerance on the
  // height allows for a peak that falls between two frames.
  for (int i = 0; i < 120; ++i) {
    t.Frames(1);
    blinked |= red->sr->sprite == red->sprites[0];
    highest = std::max(highest, yellow->node()->localPosition().y);
  }
  EXPECT_TRUE(blinked);
  EXPECT_NEAR(highest, 2, 0.05f) << "a yellow germ hops two units";
  EXPECT_EQ(red->node()->localPosition().y, 0) << "a red germ stays put";
}

}  // namespace
}  // namespace tt
