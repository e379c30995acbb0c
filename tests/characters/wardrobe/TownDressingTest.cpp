#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/scenes/TownScene.h"

// Dressing in the real town: a character out of the tray, in each place, wears the
// garment that lies there.

namespace tt::test {
namespace {

Node* Descendant(Node* root, const std::string& name) {
  std::vector<Node*> all;
  for (Node* n : CommonUtil::FindChild(root, all))
    if (n->name() == name) return n;
  return nullptr;
}

TEST(TownDressing, ACharacterInEveryPlaceWearsTheGarmentLyingThere) {
  const std::vector<std::string> places = TownScene().Places();
  ASSERT_FALSE(places.empty());
  for (const std::string& place : places) {
    SCOPED_TRACE(place);
    TownScene t;
    t.sc->ToScene(place);
    t.Seconds(6.5f);  // the loading panel has gone
    Node* garment = Descendant(t.Find(place), "yi2");
    ASSERT_NE(garment, nullptr);
    // The view where the garment lies (the pan keeps it inside the place's limits).
    Vec3 cam = t.camera->position();
    t.camera->SetPosition({garment->position().x, cam.y, cam.z});
    t.Frames(2);
    t.Tap(t.Find(place + "/Main Camera/Canvas/OpenBtn")->position());
    t.Seconds(1.2f);
    Node* cat = t.Find(place + "/Main Camera/Canvas/Scroll View/Grid/mao");
    ASSERT_NE(cat, nullptr);
    t.TakeOutOfTray(cat, garment->position() + Vec3{2.5f, 0.5f, 0});  // beside the garment
    ASSERT_EQ(cat->root(), t.Find(place));

    t.Carry(garment->position(), cat->Find("shenti")->position());
    t.Seconds(0.5f);
    EXPECT_EQ(garment->parent(), cat);
    EXPECT_FALSE(garment->activeSelf());
    auto* layer = cat->Find("shenti")->GetChild(0)->GetComponent<SpriteRenderer>();
    EXPECT_EQ(layer->sprite ? layer->sprite->name : "none", "yifu/yi2/yi2_0");
    for (const auto& line : t.log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  }
}

}  // namespace
}  // namespace tt::test
