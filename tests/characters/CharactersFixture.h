#pragma once
#include <map>
#include <string>

#include "characters/Cloth.h"
#include "characters/WardrobeAssets.h"
#include "characters/character.h"
#include "engine/anim/Armature.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/core/CoreFixture.h"

namespace tt::test {

/// A figure on the shared body plan, a garment folder of named piece sprites and the
/// clothing data, all built in code.
struct Wardrobe : Town {
  std::map<std::string, std::vector<std::shared_ptr<Sprite>>> folders;
  std::map<std::string, std::string> texts;
  std::shared_ptr<Sprite> general = BlankSprite(2.4f, 2.4f, "general");
  std::shared_ptr<Sprite> smile = BlankSprite(2.4f, 2.4f, "smile");
  std::shared_ptr<Sprite> eat = BlankSprite(2.4f, 2.4f, "eat");
  std::shared_ptr<Sprite> blink = BlankSprite(2.4f, 2.4f, "blink");

  Wardrobe() {
    WardrobeAssets::text = [this](const std::string& n) -> std::optional<std::string> {
      auto it = texts.find(n);
      if (it == texts.end()) return std::nullopt;
      return it->second;
    };
    WardrobeAssets::sprites = [this](const std::string& folder) { return folders[folder]; };
  }
  ~Wardrobe() {
    WardrobeAssets::text = nullptr;
    WardrobeAssets::sprites = nullptr;
  }

  Node* Part(Node* parent, const char* name, Vec3 at, Vec2 size) {
    Node* n = w.CreateNode(name, parent);
    n->SetLocalPosition(at);
    n->AddComponent<SpriteRenderer>()->sprite = BlankSprite(size.x, size.y, name);
    return n;
  }

  /// A figure named by its kind, standing with its feet at `at`: limbs and body with a
  /// clothing layer each, a head "tou" with faces and a 2D box, "box" with the mouth "zui".
  OrderContrl* Figure(const char* kind, Vec3 at, ObjType as = ObjType::human) {
    World::BuildScope scope(w);
    Node* n = w.CreateNode(kind, home);
    n->SetPosition(at);
    n->AddComponent<BoxCollider>()->size = {1.5f, 2.5f, 0.2f};
    n->GetComponent<BoxCollider>()->center = {0, 1.25f, 0};
    struct P {
      const char* name;
      Vec3 at;
      Vec2 size;
    };
    for (P p :
         {P{"zuotui", {-0.22f, 0.62f, 0}, {0.48f, 0.7f}},
          P{"youtui", {0.22f, 0.62f, 0}, {0.48f, 0.7f}}, P{"shenti", {0, 0.52f, 0}, {1.1f, 1}},
          P{"zuoshou", {-0.41f, 1.34f, 0}, {0.44f, 0.76f}},
          P{"youshou", {0.41f, 1.34f, 0}, {0.44f, 0.76f}}}) {
      Node* part = Part(n, p.name, p.at, p.size);
      Node* layer = Part(part, "layer", {0, 0, -0.001f}, p.size);
      layer->GetComponent<SpriteRenderer>()->sprite = nullptr;
    }
    Node* head = w.CreateNode("tou", n);
    head->SetLocalPosition({0, 1.9f, 0});
    head->AddComponent<SpriteRenderer>()->sprite = general;
    head->AddComponent<BoxCollider2D>()->size = {2.4f, 2.4f};
    Node* box = w.CreateNode("box", n);
    box->AddComponent<BoxCollider2D>()->size = {1.5f, 2.5f};
    box->GetComponent<BoxCollider2D>()->offset = {0, 1.25f};
    w.CreateNode("zui", box)->SetLocalPosition({0, 1.6f, 0});
    n->AddComponent<ModelDrag>();
    if (as == ObjType::human) {
      auto* c = n->AddComponent<character>();
      c->smile = smile;
      c->eat = eat;
      c->blink = blink;
    }
    auto* o = n->AddComponent<OrderContrl>();
    o->_type = as;
    return o;
  }

  character& Rig(OrderContrl* o) { return *o->GetComponent<character>(); }
  SpriteRenderer& Layer(OrderContrl* o, const char* part) {
    return *o->node()->Find(part)->GetChild(0)->GetComponent<SpriteRenderer>();
  }
};

inline float PlaneDistance(Vec3 a, Vec3 b) { return Vec2::Distance(a.xy(), b.xy()); }

}  // namespace tt::test

namespace tt::test {

/// An armature on `n` with animations of the given names, each one pass of `seconds`
/// (0 passes loop forever when `looping`), and a slot "hat" with three displays.
inline Armature* MakeArmature(Node* n, std::vector<std::string> names, float seconds = 0.5f,
                              bool looping = false) {
  auto data = std::make_shared<ArmatureData>();
  data->slots.push_back(
      {"hat",
       "",
       {BlankSprite(0.1f, 0.1f), BlankSprite(0.1f, 0.1f), BlankSprite(0.1f, 0.1f)},
       0,
       Color::white()});
  for (auto& name : names) data->animations.push_back({name, seconds, looping ? 0 : 1, {}, {}});
  auto* arm = n->AddComponent<Armature>();
  arm->data = data;
  return arm;
}

}  // namespace tt::test
