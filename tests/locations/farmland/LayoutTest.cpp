#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "scenes/switching/SceneData.h"
#include "tests/scenes/TownScene.h"

// The farmland as the child sees it along its whole pan range: the field's things, the
// farm yard's (wagons, hay rack, animals), the farm car and the town's everyday things
// each stand clear of one another, and all of them lie where the camera can show them.

namespace tt::test {
namespace {

struct Piece {
  std::string path;
  Bounds drawn;  ///< every sprite drawn by the piece and its parts
};

std::vector<Piece> PiecesOf(Node* group, const std::string& path) {
  std::vector<Piece> out;
  auto add = [&](Node* n, const std::string& p) {
    bool any = false;
    Bounds b;
    n->Walk([&](Node* part) {
      if (!part->activeInHierarchy()) return false;
      auto* sr = part->GetComponent<SpriteRenderer>();
      if (sr && sr->sprite) {
        if (any)
          b.Encapsulate(sr->bounds());
        else
          b = sr->bounds();
        any = true;
      }
      return true;
    });
    if (any) out.push_back({p, b});
  };
  if (path == "car")
    add(group, path);
  else
    for (const auto& c : group->children()) add(c.get(), path + "/" + c->name());
  return out;
}

bool Beds(const Piece& a, const Piece& b) {
  // The beds are one row of soil, laid edge to edge.
  return a.path.rfind("field/bed", 0) == 0 && b.path.rfind("field/bed", 0) == 0;
}

TEST(FarmlandLayout, EveryThingStandsClearOfTheOthersWithinThePanRange) {
  TownScene t;
  t.sc->ToScene("Farmland");
  t.Seconds(6);  // the loading panel has gone and both trees have grown their fruit
  std::vector<Piece> pieces;
  for (const char* group : {"field", "farm_yard", "things", "car"}) {
    Node* n = t.Find(std::string("Farmland/") + group);
    ASSERT_TRUE(n) << group;
    auto more = PiecesOf(n, group);
    pieces.insert(pieces.end(), more.begin(), more.end());
  }
  ASSERT_GT(pieces.size(), 20u);

  const SceneData& range = t.sc->SceneDataDic.at("Farmland");
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& a = pieces[i];
    EXPECT_GE(a.drawn.min().x, range.MaxLeft) << a.path;
    EXPECT_LE(a.drawn.max().x, range.MaxRight) << a.path;
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece& b = pieces[j];
      if (Beds(a, b)) continue;
      EXPECT_TRUE(a.drawn.max().x < b.drawn.min().x || b.drawn.max().x < a.drawn.min().x)
          << a.path << " [" << a.drawn.min().x << ", " << a.drawn.max().x << "] overlaps " << b.path
          << " [" << b.drawn.min().x << ", " << b.drawn.max().x << "]";
    }
  }
}

}  // namespace
}  // namespace tt::test
