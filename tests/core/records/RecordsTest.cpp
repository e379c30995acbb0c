/*
 * Checks two sorts of bookkeeping: the placement an object saves under a place's name, and the
 * static lists in which vessels, characters and cliffs register their colliders. Saved placements
 * are written, overwritten and removed by name. The lists are filled as objects are created, and
 * entries of dead objects must not disturb a later placement.
 */
#include <gtest/gtest.h>

#include "tests/core/CoreFixture.h"

namespace tt {
namespace {

using test::Town;

TEST(Records, StartPlacesAndSavedPlacementsBySlot) {
  Town t;
  Node* farm = t.w.CreateNode("Farmland");
  Node* start = t.w.CreateNode("start", farm);
  start->SetPosition({4, -1, 0});
  OrderContrl* cat = t.Thing({"cat", ObjType::other, {1, 2}}, [&](OrderContrl& o) {
    o.StartData = {{start, "Farmland"}};
  });
  // Scaled after creation, so the start record still holds one while the later Home record holds
  // 2.
  cat->node()->SetLocalScale({2, 2, 1});
  auto farmRecord = cat->RecordFor("Farmland");
  ASSERT_TRUE(farmRecord);
  EXPECT_EQ(farmRecord->Parent.get(), start);
  EXPECT_EQ(farmRecord->Position, (Vec3{4, -1, 0}));
  EXPECT_EQ(farmRecord->LacalScale, Vec3::one());  // its scale when it was created
  EXPECT_FALSE(cat->RecordFor("Mews"));

  cat->_SetDate("Home", true);
  cat->SetPosition({-2, 0, 0});
  // Saving again under the same name replaces the first record: the new position counts and the
  // sleep mark is gone.
  cat->_SetDate("Home");
  auto home = cat->RecordFor("Home");
  ASSERT_TRUE(home);
  EXPECT_EQ(home->Position, (Vec3{-2, 0, 0}));
  EXPECT_FALSE(home->IsSleep);
  EXPECT_EQ(home->LacalScale, (Vec3{2, 2, 1}));
  EXPECT_EQ(home->Parent.get(), t.home);

  // No such record exists, so this changes nothing. After Home is removed as well, the Farmland
  // record is the one left.
  cat->_RemoveDate("Mews");
  cat->_RemoveDate("Home");
  EXPECT_FALSE(cat->RecordFor("Home"));
  EXPECT_EQ(cat->ObjDataDic.size(), 1u);
}

TEST(Records, RegistrationByKindAndDestroyTakesAVesselOut) {
  Town t;
  auto* crate = t.Vessel<Container>("crate", {0, -2}, {3, 2});
  OrderContrl* cat = t.Character({3, 0});
  OrderContrl* cliff = t.Thing({"cliff", ObjType::cliff, {6, 0}, {2, 2}, nullptr, false, true});
  // A plain thing joins neither list, so the sizes stay at two and one.
  t.Thing({"plain", ObjType::other, {-6, 0}, {1, 1}, nullptr, false, true});
  ASSERT_EQ(ColliderController::AreaList.size(), 2u);
  EXPECT_EQ(ColliderController::AreaList[0].get(), crate->collider2d.get());
  EXPECT_EQ(ColliderController::AreaList[1].get(), cat->Collider2d.get());
  ASSERT_EQ(ColliderController::cliffArea.size(), 1u);
  EXPECT_EQ(ColliderController::cliffArea[0].get(), cliff->Collider2d.get());

  Ref<Node> crateNode(crate->node());
  crate->MyselfOrder->destroy();
  // The list entry goes at once, while the node itself is gone after the next frame.
  EXPECT_EQ(ColliderController::AreaList.size(), 1u);
  t.Frames(1);
  EXPECT_FALSE(crateNode);
  // A character destroyed without destroy() leaves a dead entry that placement skips.
  Destroy(cat->node());
  t.Frames(1);
  OrderContrl* o = t.Thing({"ball", ObjType::other, {3, 1}});
  o->SetVessels(false);
  EXPECT_EQ(o->node()->parent(), t.groundNode);
}

}  // namespace
}  // namespace tt
