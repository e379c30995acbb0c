/*
 * Builds the stable's surprise from bare nodes and checks the order of its effects. One thing in
 * each holder sets Comein, which changes the music, sunglasses and lotus at once, while the room
 * dims only after the light has come down. Taking a thing out reverses this, with the luminance
 * restored after the light's closing animation. Comein and NowLuminance are static, so the fixture
 * resets both before and after each test.
 */
#include <gtest/gtest.h>

#include "locations/stable/MewsOtherEvents.h"
#include "scenes/switching/DayNight.h"
#include "scenes/switching/SceneContrl.h"
#include "tests/locations/stable/StableFixture.h"

namespace tt::test {
namespace {

/// Counts the luminance it was asked to show, as the day/night controller would.
class GammaProbe : public DayNight {
 public:
  // One entry per call, so its size shows how often the room was redrawn as well as with what
  // luminance.
  std::vector<float> seen;
  void Gamma() override { seen.push_back(SceneContrl::NowLuminance); }
  void Init() override {}
};

Armature* WithSunglasses(Node* n) {
  auto data = std::make_shared<ArmatureData>();
  // The slot has a single picture, at index 0.
  data->slots.push_back({"mojing", "", {BlankSprite(0.5f, 0.2f)}, 1, Color::white()});
  data->animations.push_back({"hd", 1, 0, {}, {}});
  auto* a = n->AddComponent<Armature>();
  a->data = data;
  return a;
}

struct Surprise : Town {
  MewsOtherEvents* events;
  GammaProbe* gamma;
  Node* left;
  Node* right;
  Node* light;
  Armature* cow;
  AudioSource* calm;
  AudioSource* party;

  Surprise() {
    MewsOtherEvents::Comein = false;
    SceneContrl::NowLuminance = 1;
    World::BuildScope scope(w);
    gamma = w.CreateNode("camera", home)->AddComponent<GammaProbe>();
    left = w.CreateNode("wg_box", home);
    right = w.CreateNode("qw_box", home);
    light = w.CreateNode("light", home);
    // Starting at y 5 gives the tests a height to compare with: down to 2.1 for the surprise and
    // back to 5 afterwards.
    light->SetLocalPosition({0, 5, 0});
    // The tests allow 0.6 s for one of these 0.5 s animations to finish.
    MakeArmature(light, {"hd", "jieshu"}, 0.5f);
    Node* lotus = w.CreateNode("lotus", home);
    MakeArmature(lotus, {"hd", "dj_kai", "dj_hd", "dj_he"}, 0.5f);
    cow = WithSunglasses(w.CreateNode("cow", home));
    Node* holder = w.CreateNode("events", home);
    calm = holder->AddComponent<AudioSource>();
    party = w.CreateNode("party", holder)->AddComponent<AudioSource>();
    // Keeps the party music silent until the surprise starts it.
    party->playOnAwake = false;
    calm->clip = AudioClip::CreateSilent("calm", 5);
    party->clip = AudioClip::CreateSilent("party", 5);
    events = holder->AddComponent<MewsOtherEvents>();
    events->wg_box = left;
    events->qw_box = right;
    events->Light = light;
    events->UAC_hehua = lotus->GetComponent<Armature>();
    events->SlotArmatures = {cow};
    events->BGM1 = calm;
    events->BGM2 = party;
  }
  ~Surprise() {
    MewsOtherEvents::Comein = false;
    SceneContrl::NowLuminance = 1;
  }
  // 0 selects the slot's only picture, so the glasses are on; 1 points past it, so nothing is
  // drawn.
  int Sunglasses() { return cow->GetSlot("mojing")->displayIndex(); }
  // The fixture never assigns events->UAC; it relies on the component having set it, so call this
  // only after a frame has run.
  std::string LightPlays() { return events->UAC->animation.lastAnimationName(); }
  std::string LotusPlays() { return events->UAC_hehua->animation.lastAnimationName(); }
};

TEST(StableSurprise, OneThingInEachHolderStartsItAndTheRoomDimsOnlyOnceTheLightIsDown) {
  Surprise s;
  s.Frames(1);
  s.w.CreateNode("hay", s.left);
  s.Frames(2);
  EXPECT_FALSE(MewsOtherEvents::Comein) << "one holder is not enough";
  s.w.CreateNode("bottle", s.right);
  s.Frames(1);
  EXPECT_TRUE(MewsOtherEvents::Comein);
  EXPECT_EQ(s.Sunglasses(), 0);
  EXPECT_TRUE(s.party->isPlaying());
  EXPECT_FALSE(s.calm->isPlaying());
  EXPECT_EQ(s.LotusPlays(), "dj_kai");
  // At 0.9 s the light is still on its way and at 1.1 s it has arrived, so the two looks bracket
  // the moment of dimming.
  s.Seconds(0.9f);
  EXPECT_FLOAT_EQ(SceneContrl::NowLuminance, 1) << "not before the light has come down";
  EXPECT_TRUE(s.gamma->seen.empty());
  s.Seconds(0.2f);
  EXPECT_NEAR(s.light->localPosition().y, 2.1f, 1e-4);
  EXPECT_EQ(s.LightPlays(), "hd");
  EXPECT_NEAR(SceneContrl::NowLuminance, 0.8f, 1e-5);
  // A single call means the luminance drops in one step and not as a fade over many frames.
  ASSERT_EQ(s.gamma->seen.size(), 1u);
  EXPECT_EQ(s.LotusPlays(), "dj_hd") << "the opened lotus idles open";
}

TEST(StableSurprise, TakingAThingOutEndsItAndTheRoomBrightensAfterTheLightsClosing) {
  Surprise s;
  s.Frames(1);
  Node* hay = s.w.CreateNode("hay", s.left);
  s.w.CreateNode("bottle", s.right);
  s.Seconds(1.2f);
  // Moving the node to another parent is all that taking it out means here: the holder's child
  // count falls to zero.
  hay->SetParent(s.home);
  s.Frames(1);
  EXPECT_FALSE(MewsOtherEvents::Comein);
  EXPECT_EQ(s.Sunglasses(), 1);
  EXPECT_TRUE(s.calm->isPlaying());
  EXPECT_FALSE(s.party->isPlaying());
  EXPECT_EQ(s.LightPlays(), "jieshu");
  EXPECT_EQ(s.LotusPlays(), "dj_he");
  EXPECT_NEAR(SceneContrl::NowLuminance, 0.8f, 1e-5) << "until the closing animation ends";
  s.Seconds(0.6f);
  EXPECT_NEAR(SceneContrl::NowLuminance, 1, 1e-5);
  // One call for the dimming and one for the brightening.
  EXPECT_EQ(s.gamma->seen.size(), 2u);
  s.Seconds(1.1f);
  EXPECT_NEAR(s.light->localPosition().y, 5, 1e-4);
  EXPECT_EQ(s.LotusPlays(), "hd");
  // Two things in one holder is no surprise either.
  s.w.CreateNode("hay2", s.left);
  s.w.CreateNode("hay3", s.left);
  s.Frames(2);
  EXPECT_FALSE(MewsOtherEvents::Comein);
}

TEST(StableToys, TheDoorsAndTheLotusAlternateWithEachTap) {
  Surprise s;
  Node* rail = s.w.CreateNode("rail", s.home);
  // The rail is far from the origin, so targets applied as world positions would miss the local
  // ones expected below.
  rail->SetPosition({19.67f, 0, 0});
  Node* d1 = s.w.CreateNode("door1", rail);
  Node* d2 = s.w.CreateNode("door2", rail);
  s.events->Door_1 = d1;
  s.events->Door_2 = d2;
  s.Frames(1);
  struct Step {
    // The first and third rows are equal: the third tap must bring both doors back to where the
    // first one put them.
    float x1, x2;
  } steps[] = {{-24.1f, -15}, {-21.21411f, -18.13f}, {-24.1f, -15}};
  for (const Step& st : steps) {
    s.events->OpenTheDoor();
    s.Seconds(0.4f);
    // 0.4 s is short of the 0.7 s slide and 0.8 s is past it, so a door that jumped straight to
    // its target would fail here.
    EXPECT_NE(d1->localPosition().x, st.x1) << "a slide takes 0.7 s";
    s.Seconds(0.4f);
    EXPECT_NEAR(d1->localPosition().x, st.x1, 1e-4);
    EXPECT_NEAR(d2->localPosition().x, st.x2, 1e-4);
  }
  // Each tap plays a one-off animation and then an idle: dj_kai leads to dj_hd, and dj_he leads
  // back to hd.
  s.events->OpenHe();
  EXPECT_EQ(s.LotusPlays(), "dj_kai");
  s.Seconds(0.6f);
  EXPECT_EQ(s.LotusPlays(), "dj_hd");
  s.events->OpenHe();
  EXPECT_EQ(s.LotusPlays(), "dj_he");
  s.Seconds(0.6f);
  EXPECT_EQ(s.LotusPlays(), "hd");
}

}  // namespace
}  // namespace tt::test
