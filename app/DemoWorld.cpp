/*
 * Fills a world with one small scene through direct calls. `BuildDemoWorld` sees to an active
 * scene first, then adds the camera, sprites, particles, bird and canvas, mostly through a
 * `Builder` that shares the world and the art folder. The ball's sound is computed sample by
 * sample and the bird's animation is written out as keys, so the pictures are what is read from
 * disk. The ball works together with `DemoDrag`, which looks for its sprite and sound on the same
 * node.
 */
#include "app/DemoWorld.h"

#include <cmath>

#include "app/DemoDrag.h"
#include "engine/anim/Armature.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tt::app {
namespace {

// Shorthand for making a node with one component on it. It holds the world by reference, so it
// must not outlive it, and it returns plain pointers for the caller to go on adjusting.
struct Builder {
  World& world;
  std::string art;

  // A picture that cannot be loaded is handed on as null, so the callers store the result without
  // checking it; only a loaded sprite gets its name.
  std::shared_ptr<Sprite> Art(const std::string& name, Vec2 pivot = {0.5f, 0.5f}) {
    auto s = LoadSpriteFile(art + "/" + name + ".svg", pivot);
    if (s) s->name = name;
    return s;
  }

  Node* SpriteNode(const std::string& name, const std::string& artName, Vec3 at,
                   Node* parent = nullptr) {
    Node* n = world.CreateNode(name, parent);
    n->SetPosition(at);
    n->AddComponent<SpriteRenderer>()->sprite = Art(artName);
    return n;
  }

  // Both anchors meet in one point, so `size` is the rectangle's own width and height. Callers
  // that want a rectangle to stretch spread the anchors afterwards and change what `sizeDelta`
  // means.
  Node* UiNode(const std::string& name, Node* parent, Vec2 anchor, Vec2 at, Vec2 size) {
    Node* n = world.CreateNode(name, parent);
    RectData& r = n->AddRect();
    r.anchorMin = r.anchorMax = anchor;
    r.sizeDelta = size;
    // Set after the anchor, because the position is measured from it.
    RectTransform::SetAnchoredPosition(*n, at);
    return n;
  }

  Image* ImageNode(const std::string& name, Node* parent, Vec2 anchor, Vec2 at, Vec2 size,
                   Color color) {
    auto* img = UiNode(name, parent, anchor, at, size)->AddComponent<Image>();
    img->color = color;
    return img;
  }

  // Labels hang from the middle of the parent's top edge, so a negative y moves them down. They
  // are no raycast targets, which keeps them from taking touches meant for something else.
  Text* TextNode(const std::string& name, Node* parent, Vec2 at, const std::string& s,
                 int size, Color color) {
    auto* t = UiNode(name, parent, {0.5f, 1}, at, {900, 90})->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
  }
};

/// A short rising "boop": a sine sweep with a quick fade.
std::shared_ptr<AudioClip> Boop() {
  WavData pcm;
  pcm.sampleRate = 22050;
  // A fifth of a second: 22050 / 5 = 4410 samples.
  const int n = pcm.sampleRate / 5;
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    // The phase is summed step by step rather than computed from the time, so the wave stays
    // continuous while the pitch climbs from 440 Hz to almost 880 Hz.
    phase += 2 * M_PI * (440 + 440 * t) / pcm.sampleRate;
    // The peak of 9000 fits well inside 16 bits. The factor (1 - t) halves it to 4500 midway and
    // brings it close to zero at the end, so the sound does not stop with a click.
    pcm.samples.push_back(static_cast<int16_t>(9000 * std::sin(phase) * (1 - t)));
  }
  return AudioClip::FromSamples("boop", std::move(pcm));
}

// The slot and bone names "body" and "wing" must match each other and the nodes that
// `BuildDemoWorld` puts under the bird; renaming one means renaming all of them.
std::shared_ptr<ArmatureData> BirdData(std::shared_ptr<Sprite> body,
                                       std::shared_ptr<Sprite> wing) {
  auto data = std::make_shared<ArmatureData>();
  data->name = "bird";
  data->slots.push_back({"body", "", {std::move(body)}, 0, Color::white()});
  data->slots.push_back({"wing", "", {std::move(wing)}, 0, Color::white()});
  AnimationData flap;
  flap.name = "flap";
  flap.duration = 0.6f;
  flap.playTimes = 0;
  // The wing's value goes from 20 to -35 at 0.3 s and back, the body's height from 0 to 0.15 and
  // back. Both end at 0.6 s, the animation's duration, on the value they began with, so a repeat
  // shows no jump.
  flap.bones.push_back({"wing", {}, {{0, 20}, {0.3f, -35}, {0.6f, 20}}, {}});
  flap.bones.push_back({"body", {{0, {0, 0, 0}}, {0.3f, {0, 0.15f, 0}}, {0.6f, {0, 0, 0}}}, {}, {}});
  data->animations.push_back(std::move(flap));
  return data;
}

}  // namespace

void BuildDemoWorld(World& world, const std::string& contentRoot, bool chinese) {
  Builder b{world, contentRoot + "/art/demo"};
  // A scene that is already active is kept; "demo" is made only when there is none, and before the
  // first node.
  if (!world.activeScene()) world.SetActiveScene(world.CreateScene("demo"));

  Node* camNode = world.CreateNode("Main Camera");
  camNode->SetTag("MainCamera");
  camNode->SetPosition({0, 0, -10});
  auto* cam = camNode->AddComponent<Camera>();
  cam->orthographicSize = 5.4f;

  // The largest z of all the sprites here, which puts the sky behind them.
  b.SpriteNode("sky", "sky", {0, 0, 10});

  // Three overlapping shapes: the smaller z is in front.
  Node* shapes = world.CreateNode("shapes");
  b.SpriteNode("red", "red_circle", {-6, 1, 3}, shapes);
  Node* green = b.SpriteNode("green", "green_square", {-5.2f, 0.4f, 2}, shapes);
  b.SpriteNode("blue", "blue_diamond", {-4.4f, -0.2f, 1}, shapes);
  // The tween takes a target height, not a step: the square goes from 0.4 up to 1.0 and back, over
  // and over.
  Tweens::LocalMoveY(green, green->localPosition().y + 0.6f, 1).SetLoops(-1, LoopType::Yoyo);

  Node* ball = b.SpriteNode("ball", "ball", {3, -2.5f, 0});
  ball->AddComponent<DemoDrag>();
  auto* sound = ball->AddComponent<AudioSource>();
  // Off, so the sound waits until `DemoDrag` plays it on pickup.
  sound->playOnAwake = false;
  sound->clip = Boop();

  Node* sparkles = world.CreateNode("sparkles");
  sparkles->SetPosition({0, 1.5f, 0.5f});
  auto* ps = sparkles->AddComponent<ParticleSystem>();
  ps->sprite = b.Art("star");
  ps->duration = 1.5f;
  ps->burstCount = 40;
  // With a rate of 0 the 40 stars of the burst are all there is; nothing trickles out after them.
  ps->rateOverTime = 0;
  ps->startSpeed = 3;
  ps->spread = 360;
  ps->gravity = {0, -4};
  ps->startLifetime = 1.2f;
  ps->startSize = 0.3f;
  ps->endColorScale = Color(1, 1, 1, 0);
  // A fixed seed makes the burst scatter the same way in each run.
  ps->Seed(7);

  Node* bird = world.CreateNode("bird");
  bird->SetPosition({5.5f, 2.5f, 0.2f});
  // The bones are the slots' nodes; the slots give them their pictures.
  Node* body = world.CreateNode("body", bird);
  Node* wing = world.CreateNode("wing", body);
  // A slightly smaller z than the body's puts the wing in front of it. As the body's child, the
  // wing also follows its bobbing.
  wing->SetLocalPosition({-0.1f, 0.1f, -0.01f});
  auto* arm = bird->AddComponent<Armature>();
  arm->data = BirdData(b.Art("bird_body"), b.Art("bird_wing"));
  arm->animationName = "flap";

  Node* canvas = world.CreateNode("Canvas");
  canvas->AddComponent<Canvas>();
  // Only the title depends on `chinese`; the two greetings below show both languages either way.
  b.TextNode("title", canvas, {0, -70}, chinese ? "小镇" : "Toy Town", 72, Color::FromRgba8(60, 40, 120));
  b.TextNode("hello_zh", canvas, {-300, -160}, "你好，小镇！", 48, Color::FromRgba8(200, 40, 60));
  b.TextNode("hello_en", canvas, {300, -160}, "Hello, town!", 48, Color::FromRgba8(30, 60, 160));

  Image* bar = b.ImageNode("volume", canvas, {1, 1}, {-260, -60}, {400, 36},
                           Color::FromRgba8(255, 255, 255, 200));
  Image* fill = b.ImageNode("fill", bar->node(), {0, 0.5f}, {0, 0}, {0, 36},
                            Color::FromRgba8(80, 180, 90));
  // Replaces the point anchor from `ImageNode`: with the anchors in opposite corners and no extra
  // size, the fill covers its whole parent area.
  fill->node()->rect()->anchorMin = {0, 0};
  fill->node()->rect()->anchorMax = {1, 1};
  fill->node()->rect()->sizeDelta = {0, 0};
  // Touches on the coloured part then go to the bar, which carries the slider.
  fill->raycastTarget = false;
  auto* slider = bar->node()->AddComponent<Slider>();
  slider->fillRect = fill->node();
  slider->SetValue(0.7f);

  // The tray spans the screen's width, so the row runs off its sides.
  Image* tray = b.ImageNode("Scroll View", canvas, {0.5f, 0}, {0, 110}, {0, 180},
                            Color::FromRgba8(250, 235, 200, 220));
  // Anchors at both ends of the bottom edge make the width that of the canvas plus a `sizeDelta.x`
  // of 0, while the height stays at 180.
  tray->node()->rect()->anchorMin = {0, 0};
  tray->node()->rect()->anchorMax = {1, 0};
  auto* scroll = tray->node()->AddComponent<ScrollRect>();
  Node* grid = b.UiNode("Grid", tray->node(), {0, 0.5f}, {0, 0}, {2400, 160});
  // The pivot moves to the left edge, which changes the point that the anchored position refers
  // to. The position is therefore set once more, so that the row starts at the tray's left edge.
  grid->rect()->pivot = {0, 0.5f};
  RectTransform::SetAnchoredPosition(*grid, {0, 0});
  scroll->content = grid;
  const Color seats[] = {Color::FromRgba8(232, 69, 60), Color::FromRgba8(46, 158, 68),
                         Color::FromRgba8(47, 95, 208), Color::FromRgba8(242, 140, 40)};
  // Seat centres run from 90 to 90 + 15 * 150 = 2340, so the last seat, 120 wide, ends at 2400,
  // the grid's width. More seats need a wider grid.
  for (int i = 0; i < 16; ++i) {
    Image* seat = b.ImageNode("seat" + std::to_string(i), grid, {0, 0.5f},
                              {90.0f + i * 150, 0}, {120, 120}, seats[i % 4]);
    // Lets a drag that starts on a seat reach the tray and scroll it.
    seat->raycastTarget = false;
  }
}

}  // namespace tt::app
