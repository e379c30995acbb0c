#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/PictureCache.h"

namespace tt {
namespace {

// Values are names; the release callback records which were dropped, in order.
struct Fixture {
  std::vector<std::string> released;
  PictureCache<std::string> cache{100, [this](std::string& v) { released.push_back(v); }};
  std::vector<std::shared_ptr<Texture>> textures;

  const Texture& Picture() {
    textures.push_back(Texture::FromFile("p.svg", Texture::Kind::Svg, 10, 10));
    return *textures.back();
  }
  void Make(const Texture& t, const std::string& name, size_t bytes, bool kept = false) {
    auto& e = cache.Add(t, 0);
    e.value = name;
    e.kept = kept;
    cache.SetBytes(e, bytes);
  }
};

TEST(PictureCache, PassingTheBoundDropsTheLeastRecentlyUsedButNeverAKeptOne) {
  Fixture f;
  const Texture &a = f.Picture(), &b = f.Picture(), &kept = f.Picture(), &c = f.Picture();
  f.Make(kept, "kept", 40, true);
  f.cache.NextFrame();
  f.Make(a, "a", 30);
  f.cache.NextFrame();
  f.Make(b, "b", 30);
  f.cache.NextFrame();
  ASSERT_NE(f.cache.Find(a, 0), nullptr);  // a is now more recent than b
  f.cache.NextFrame();
  f.Make(c, "c", 30);  // 130 bytes: one must go, and the kept one is the oldest
  EXPECT_EQ(f.released, std::vector<std::string>{"b"});
  EXPECT_EQ(f.cache.bytes(), 100u);
  EXPECT_EQ(f.cache.Find(b, 0), nullptr);
  EXPECT_NE(f.cache.Find(kept, 0), nullptr);
}

TEST(PictureCache, WhatTheCurrentFrameUsesStaysEvenOverTheBound) {
  Fixture f;
  const Texture &a = f.Picture(), &b = f.Picture(), &c = f.Picture();
  f.Make(a, "a", 60);
  f.Make(b, "b", 60);
  EXPECT_TRUE(f.released.empty()) << "both are drawn in this frame";
  EXPECT_EQ(f.cache.bytes(), 120u);
  f.cache.NextFrame();
  ASSERT_NE(f.cache.Find(b, 0), nullptr);
  f.Make(c, "c", 10);
  EXPECT_EQ(f.released, std::vector<std::string>{"a"});
  EXPECT_EQ(f.cache.bytes(), 70u);
}

TEST(PictureCache, RoomIsMadeBeforeAPictureAndOneLetGoGoesLikeAnyOther) {
  Fixture f;
  const Texture &kept = f.Picture(), &a = f.Picture(), &b = f.Picture();
  f.Make(kept, "kept", 50, true);
  f.Make(a, "a", 40);
  f.cache.NextFrame();
  f.cache.MakeRoom(20);  // 110 bytes with the next one: a goes before it is made
  EXPECT_EQ(f.released, std::vector<std::string>{"a"});
  f.Make(b, "b", 20);
  f.cache.NextFrame();
  f.cache.LetGo(kept);
  f.cache.MakeRoom(60);  // the one let go is now the least recently used
  EXPECT_EQ(f.released, (std::vector<std::string>{"a", "kept"}));
  EXPECT_EQ(f.cache.bytes(), 20u);
  EXPECT_NE(f.cache.Find(b, 0), nullptr);
}

TEST(PictureCache, EntriesOfATextureThatIsGoneAreDropped) {
  Fixture f;
  auto gone = Texture::FromFile("gone.svg", Texture::Kind::Svg, 10, 10);
  f.Make(*gone, "gone", 10);
  gone.reset();
  f.cache.DropDead();
  EXPECT_EQ(f.released, std::vector<std::string>{"gone"});
  EXPECT_EQ(f.cache.bytes(), 0u);
}

}  // namespace
}  // namespace tt
