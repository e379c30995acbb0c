/*
 * Runs a shelf that keeps one copy of a template on offer, and checks when the slot counts as
 * empty and when it is filled again. The Shelf helper writes a prefab file, loads it through an
 * asset database made current, and sets up the dispenser. The first frame makes the first copy.
 * Later the tests empty the slot and step time across the refill delay of about one second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ObjController.h"
#include "engine/content/Prefab.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/ParticleSystem.h"
#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

namespace fs = std::filesystem;

// A shelf whose template is a content prefab holding a placeable object.
struct Shelf {
  // The running test's name is part of the folder, so tests do not share files that one of them
  // removes at its end.
  fs::path root =
      fs::temp_directory_path() /
      ("tt_shelf_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::unique_ptr<AssetDatabase> assets;
  ObjController* shelf;
  ParticleSystem* sparkle;
  Shelf(Town& t, bool largePattern) {
    fs::create_directories(root / "prefabs");
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(root / "prefabs" / "fruit.json") << R"({"root": {"name": "fruit", "components": [
        {"type": "OrderContrl", "fields": {"_type": "other"}}]}})";
    assets = std::make_unique<AssetDatabase>(root);
    assets->MakeCurrent();
    auto prefab = assets->Load<Prefab>("fruit");
    {
      World::BuildScope scope(t.w);
      sparkle = t.w.CreateNode("eat")->AddComponent<ParticleSystem>();
      // Keeps the sparkle silent at the start, so that a playing sparkle later proves a refill.
      sparkle->playOnAwake = false;
    }
    Node* n = t.w.CreateNode("Apple", t.home);
    n->SetPosition({2, 0, 0});
    shelf = n->AddComponent<ObjController>();
    shelf->Template = prefab;
    // Differs from the template's own kind, to show that the copy takes the shelf's kind.
    shelf->type = ObjType::food;
    shelf->LargePattern = largePattern;
  }
  ~Shelf() { fs::remove_all(root); }
};

TEST(Dispenser, KeepsOneCopyAndRefillsASecondAfterItIsUsedUp) {
  Town t;
  Shelf s(t, false);
  t.Frames(1);
  Node* first = s.shelf->clone.get();
  ASSERT_NE(first, nullptr);
  // Named after the shelf's node in lower case, not after the prefab's root.
  EXPECT_EQ(first->name(), "apple");
  EXPECT_EQ(first->parent(), s.shelf->node());
  EXPECT_NEAR(first->localPosition().y, -0.00001f, 1e-7);
  auto* o = first->GetComponent<OrderContrl>();
  EXPECT_EQ(o->_type, ObjType::food);
  EXPECT_TRUE(o->boxCollider());
  EXPECT_FALSE(s.sparkle->isPlaying());  // the first copy comes without a sparkle

  first->SetParent(t.home);  // carried away: without LargePattern the slot is not empty
  t.Seconds(1.5f);
  EXPECT_EQ(s.shelf->clone.get(), first);

  o->destroy();  // eaten
  t.Frames(1);
  t.Seconds(0.9f);
  // Still empty after 0.9 s and filled by 1.1 s, which brackets the delay.
  EXPECT_FALSE(s.shelf->clone);
  t.Seconds(0.2f);
  ASSERT_TRUE(s.shelf->clone);
  EXPECT_TRUE(s.sparkle->isPlaying());
  EXPECT_NEAR(s.sparkle->node()->position().x, 2, 1e-4);
  EXPECT_EQ(s.shelf->node()->childCount(), 1);
}

TEST(Dispenser, WithLargePatternCarryingTheCopyOffEmptiesTheSlot) {
  Town t;
  Shelf s(t, true);
  t.Frames(1);
  Node* first = s.shelf->clone.get();
  ASSERT_NE(first, nullptr);
  // The same move as in the test above, but with the flag set it starts a refill while the first
  // copy still exists.
  first->SetParent(t.home);
  t.Seconds(1.2f);
  ASSERT_TRUE(s.shelf->clone);
  EXPECT_NE(s.shelf->clone.get(), first);
  EXPECT_EQ(s.shelf->clone->parent(), s.shelf->node());
}

}  // namespace
}  // namespace tt
