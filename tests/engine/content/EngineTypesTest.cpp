/*
 * Loads two scene files that set fields of the engine's own components and checks the typed values
 * that arrive. Each test writes its JSON to a temporary folder, hands an AssetDatabase on that
 * folder to the world's SceneManager, and loads the scene by name. Errors are captured during the
 * load, so the tests check the log count as well as the values. The first test also dumps the
 * loaded scene back to JSON.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/content/SceneDump.h"
#include "engine/content/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/content/Fixtures.h"

namespace tt::test {
namespace {

// The engine's own components, set from a file against the project's real art.
TEST(EngineTypes, EngineComponentsAreSetFromContent) {
  ContentDir dir;
  std::filesystem::create_directories(dir.root() / "art");
  std::filesystem::create_directories(dir.root() / "scenes");
  // The art is read from the working directory, so the test has to start in the project root; the
  // copy lets the .meta file below be added without touching the real art.
  std::filesystem::copy("content/art/playground", dir.root() / "art/playground",
                        std::filesystem::copy_options::recursive);
  // Settings for the image sit next to it under its full file name plus .meta; the sprite checks
  // below expect this pivot and 50 pixels per unit.
  dir.Write("art/playground/food/apple.svg.meta", R"({"pivot": [0.5, 0], "pixelsPerUnit": 50})");
  // References are written as text: a sprite by its path below art/ without extension,
  // connectedBody by a node path, enum values by name. No file backs the clip, so loading has one
  // error to report.
  dir.Write("scenes/S.json", R"({"roots": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "fields": {"orthographicSize": 5.4, "cullingMask": 513}}]},
    {"name": "apple", "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "playground/food/apple", "color": "#ff000080",
                                             "sortingOrder": 6, "maskInteraction": "VisibleInsideMask"}},
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "offset": [0, 0.5], "size": [1, 2]}},
      {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}},
      {"type": "WheelJoint2D", "fields": {"connectedBody": "apple", "useMotor": true,
                                           "motor": {"motorSpeed": 90, "maxMotorTorque": 5}}},
      {"type": "AudioSource", "fields": {"clip": "Sound/Common/missing", "playOnAwake": false}},
      {"type": "TweenAnimation", "fields": {"animationType": "LocalMoveY", "endFloat": 2,
                                             "ease": "OutBounce", "loops": -1, "loopType": "Yoyo",
                                             "autoPlay": false}}]}]})");
  // Declared before the world, so it outlives the world whose scene manager is given its address.
  AssetDatabase db(dir.root());
  World world;
  world.Get<SceneManager>().SetAssets(&db);
  LogCapture log;
  ASSERT_NE(world.Get<SceneManager>().LoadSceneNow("S"), nullptr);
  // The message locates the field by zero-based positions: the second root, then its fifth
  // component, the AudioSource.
  EXPECT_TRUE(log.Contains(
      "/roots/1/components/4/fields/clip: audio clip not found: \"Sound/Common/missing\"",
      LogLevel::Error));
  // No other field of the scene may log an error, and the missing clip must not keep the scene
  // from loading.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);

  EXPECT_FLOAT_EQ(world.Find("Main Camera")->GetComponent<Camera>()->orthographicSize, 5.4f);
  // 513 is 512 + 1, a mask with bits 9 and 0 set.
  EXPECT_EQ(world.Find("Main Camera")->GetComponent<Camera>()->cullingMask, 513u);
  Node* apple = world.Find("apple");
  auto* sr = apple->GetComponent<SpriteRenderer>();
  ASSERT_NE(sr->sprite, nullptr);
  EXPECT_EQ(sr->sprite->pivot, Vec2(0.5f, 0));
  EXPECT_FLOAT_EQ(sr->sprite->pixelsPerUnit, 50);
  EXPECT_EQ(sr->maskInteraction, MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(sr->sortingOrder, 6);
  auto* box = apple->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->offset, Vec2(0, 0.5f));
  EXPECT_EQ(apple->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Kinematic);
  auto* wheel = apple->GetComponent<WheelJoint2D>();
  // The file names a node, and the typed reference takes the Rigidbody2D on it.
  EXPECT_EQ(wheel->connectedBody.get(), apple->GetComponent<Rigidbody2D>());
  EXPECT_FLOAT_EQ(wheel->motor.motorSpeed, 90);
  auto* source = apple->GetComponent<AudioSource>();
  ASSERT_NE(source->clip, nullptr) << "a missing clip is a silent one";
  EXPECT_TRUE(source->clip->path.empty());
  auto* tween = apple->GetComponent<TweenAnimation>();
  EXPECT_EQ(tween->animationType, TweenAnimationType::LocalMoveY);
  EXPECT_EQ(tween->ease, Ease::OutBounce);
  EXPECT_EQ(tween->loopType, LoopType::Yoyo);

  Json dumped = DumpScene(*world.activeScene(), world, &db);
  // Same positions as in the file: root 1 is the apple and its component 0 the SpriteRenderer.
  const Json& fields = dumped["roots"][1]["components"][0]["fields"];
  EXPECT_EQ(fields["sprite"], "playground/food/apple");
  EXPECT_EQ(fields["maskInteraction"], "VisibleInsideMask");
}

TEST(EngineTypes, UiComponentsAreSetFromContentInDeclaredOrder) {
  ContentDir dir;
  // The slider's value stands before its range and wholeNumbers, and fillRect names a node that
  // appears later in the text, so neither can simply be applied in reading order. The value 2.6
  // lies within 1 to 10 and rounds to 3.
  dir.Write("scenes/Ui.json", R"({"roots": [
    {"name": "UICamera", "components": [{"type": "Camera"}]},
    {"name": "Canvas", "tag": "Canvas",
     "components": [{"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "worldCamera": "UICamera"}}],
     "children": [
       {"name": "bar", "components": [{"type": "Slider", "fields": {
          "value": 2.6, "wholeNumbers": true, "maxValue": 10, "minValue": 1, "fillRect": "Canvas/bar/fill"}}],
        "children": [{"name": "fill", "components": [{"type": "Image", "fields": {
          "type": "Filled", "fillAmount": 0.25, "color": "#00ff00", "raycastTarget": false}}]}]},
       {"name": "label", "components": [{"type": "Text", "fields": {"text": "开始", "alignment": "MiddleCenter"}}]},
       {"name": "strip", "components": [{"type": "ScrollRect", "fields": {"content": "Canvas/label", "inertia": false}}]}]}]})");
  AssetDatabase db(dir.root());
  World world;
  world.Get<SceneManager>().SetAssets(&db);
  LogCapture log;
  ASSERT_NE(world.Get<SceneManager>().LoadSceneNow("Ui"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  auto* canvas = world.Find("Canvas")->GetComponent<Canvas>();
  EXPECT_EQ(canvas->renderMode, Canvas::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->worldCamera.get(), world.Find("UICamera")->GetComponent<Camera>());
  // The value is set after the range and the rounding it depends on.
  EXPECT_FLOAT_EQ(world.Find("Canvas/bar")->GetComponent<Slider>()->value(), 3);
  auto* fill = world.Find("Canvas/bar/fill")->GetComponent<Image>();
  EXPECT_EQ(fill->type, Image::Type::Filled);
  // A colour of six digits gets full alpha.
  EXPECT_EQ(fill->color, Color(0, 1, 0, 1));
  EXPECT_FALSE(fill->raycastTarget);
  EXPECT_EQ(world.Find("Canvas/label")->GetComponent<Text>()->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(world.Find("Canvas/strip")->GetComponent<ScrollRect>()->content.get(),
            world.Find("Canvas/label"));
}

}  // namespace
}  // namespace tt::test
