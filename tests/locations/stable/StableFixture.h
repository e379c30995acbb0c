/*
 * Builds the scene shared by the milking and pouring tests and supplies buckets on demand. The
 * constructor sets up both machines before a test runs its first frame, and a test may still
 * replace a part, such as the template, until then. The helpers read a bucket's state from its
 * child pictures.
 */
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenAnimation.h"
#include "locations/stable/Milk.h"
#include "locations/stable/MilkWithCow.h"
#include "locations/stable/PourTheMilk.h"
#include "tests/characters/CharactersFixture.h"

namespace tt::test {

/// A cow standing on the ground at x -4, a pouring station "majiu_wu_16" at x 4 with its
/// point "pos" at y 0, and buckets named "leglen" made to order.
struct Stable : Town {
  MilkWithCow* cow;
  PourTheMilk* station;
  int products = 0;

  Stable() {
    cow = Vessel<MilkWithCow>("cow", {-4, -1.5f, 0.5f}, {3, 3});
    cow->ComeIntypes = {ObjType::other};
    World::BuildScope scope(w);
    Node* body = w.CreateNode("cow_body", home);
    cow->UAC = MakeArmature(body, {"hd_jinai", "hd"}, 1.0f);
    Node* s = w.CreateNode("majiu_wu_16", home);
    s->SetPosition({4, -1, 0.5f});
    w.CreateNode("pos", s)->SetLocalPosition({0, 1, 0});
    s->AddComponent<AudioSource>()->playOnAwake = false;
    auto* slide = s->AddComponent<TweenAnimation>();
    slide->animationType = TweenAnimationType::LocalMoveY;
    slide->endFloat = -1.2f;
    // The slide must wait for a pour; the tests check that it plays only while a product is on its
    // way.
    slide->autoPlay = false;
    station = s->AddComponent<PourTheMilk>();
    station->Template = [this](Vec3 at, Quat, Node* parent) {
      ++products;
      OrderContrl* o = Thing({"milkbottle", ObjType::food, at, {0.4f, 0.6f}, parent});
      return o->node();
    };
  }

  /// A bucket at `at`; its milk picture is opaque when `full`.
  OrderContrl* Bucket(Vec3 at, bool full = false, const char* name = "leglen", bool milkPicture = true) {
    OrderContrl* o = Thing({name, ObjType::other, at, {0.8f, 0.8f}}, [&](OrderContrl& b) {
      // This picture has to be child 0, because Tilt and the tests reach it by index.
      Node* picture = w.CreateNode("tong", b.node());
      picture->AddComponent<SpriteRenderer>()->color = Color{0.5f, 0.5f, 0.5f, 1};
      if (milkPicture) {
        auto* milk = w.CreateNode("nai", picture)->AddComponent<SpriteRenderer>();
        milk->color = full ? Color::white() : Color::clear();
      }
      b.node()->AddComponent<Milk>();
    });
    return o;
  }
  // Dereferences the milk picture, so it is for buckets made with one.
  static float MilkAlpha(OrderContrl* bucket) { return MilkWithCow::MilkPicture(bucket->node())->color.a; }
  static float Tilt(OrderContrl* bucket) {
    // Angles above 180 are folded to negative ones: 359.9 becomes -0.1, which a check near 0
    // accepts.
    float z = bucket->node()->GetChild(0)->eulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
};

}  // namespace tt::test
