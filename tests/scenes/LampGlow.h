// The lamp of a place (home, stable) glows at night only, and its switch puts the glow out
// and back: shared by the places whose night overlay is a lamp's glow.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/scenes/TownScene.h"

namespace tt::test {

/// `place` is the place's root ("Home", "Mews"), entered already; its lamp is "<place>/lamp",
/// switched by a tap 1.5 above it, and the day/night flip is "<place>/SunMoon".
inline void ExpectTheLampGlowsAtNightOnly(TownScene& t, const std::string& place) {
  Node* glow = t.Find(place + "/lamp/glow");
  ASSERT_NE(glow, nullptr);
  auto* light = glow->GetComponent<SpriteRenderer>();
  const Vec3 sun = t.Find(place + "/SunMoon")->position(),
             lamp = t.Find(place + "/lamp")->position() + Vec3{0, 1.5f, 0};
  auto glowing = [&] { return glow->activeInHierarchy() ? light->color.a : 0.0f; };
  EXPECT_NEAR(glowing(), 0, 1e-3) << "by day";
  t.Tap(sun);
  t.Seconds(2.5f);
  EXPECT_NEAR(glowing(), 1, 1e-3) << "at night";
  t.Tap(lamp);
  EXPECT_NEAR(glowing(), 0, 1e-3) << "switched off at night";
  t.Tap(lamp);
  EXPECT_NEAR(glowing(), 1, 1e-3) << "switched on again";
  t.Tap(sun);
  t.Seconds(2.5f);
  EXPECT_NEAR(glowing(), 0, 1e-3) << "the next morning";
  // Switched off by day it stays dark when night falls, and lights up when switched on.
  t.Tap(lamp);
  t.Tap(sun);
  t.Seconds(2.5f);
  EXPECT_NEAR(glowing(), 0, 1e-3) << "switched off by day, then night";
  t.Tap(lamp);
  EXPECT_NEAR(glowing(), 1, 1e-3) << "switched on at night";
  EXPECT_EQ(t.Errors(), 0);
}

}  // namespace tt::test
