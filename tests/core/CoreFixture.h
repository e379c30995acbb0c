#pragma once
#include <limits>
#include <memory>
#include <vector>

#include "characters/character.h"
#include "core/ColliderController.h"
#include "core/Container.h"
#include "core/LinearEquation.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "tests/support/GameStatics.h"
#include "tests/support/Recorder.h"

namespace tt::test {

/// A sprite of the given size in world units (100 pixels a unit).
inline std::shared_ptr<Sprite> BlankSprite(float w, float h, std::string name = "blank") {
  int pw = static_cast<int>(w * 100), ph = static_cast<int>(h * 100);
  auto s = CreateSprite(Texture::FromPixels(pw, ph, std::vector<uint8_t>(size_t(pw) * ph * 4)));
  s->name = std::move(name);
  return s;
}

/// One location, "Home", with a flat ground line at y = -4 from x = -9 to 9, seen by the
/// town's main camera (orthographic size 5.4 at z -10, 1920x1080: the view spans
/// x -9.6..9.6 and y -5.4..5.4) and by a "UICamera" with the same view.
struct Town {
  World w;
  Node* home;
  Node* groundNode;
  LinearEquation* ground;
  Camera* camera;
  LogCapture log;

  static constexpr float kGroundY = -4;

  Town() {
    Log::SetConsole(false);
    ResetGameStatics();
    Node* cam = w.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 5.4f;
    Node* ui = w.CreateNode("UICamera");
    ui->SetPosition({0, 0, -10});
    ui->AddComponent<Camera>()->orthographicSize = 5.4f;
    home = w.CreateNode("Home");
    groundNode = w.CreateNode("Ground", home);
    groundNode->SetTag("Ground");
    for (float x : {-9.0f, 9.0f}) w.CreateNode("point", groundNode)->SetPosition({x, kGroundY, 0});
    ground = groundNode->AddComponent<LinearEquation>();
    ground->CollectPoints();
  }
  ~Town() { ResetGameStatics(); }

  struct Blueprint {
    const char* name = "thing";
    ObjType kind = ObjType::other;
    Vec3 at;
    Vec2 size{1, 1};
    Node* parent = nullptr;  ///< the location root when null
    bool draggable = true;
    bool area2D = false;  ///< a 2D box collider of the same size (vessels, cliffs)
    bool box3D = true;    ///< vessels have none, so rays reach what they hold
  };

  /// A placeable object whose box collider has `size`; fields set in `setup` are in place
  /// before it wakes, as authored values are.
  template <class Setup = void (*)(OrderContrl&)>
  OrderContrl* Thing(
      const Blueprint& s, Setup setup = [](OrderContrl&) {}) {
    OrderContrl* o;
    {
      World::BuildScope scope(w);
      Node* n = w.CreateNode(s.name, s.parent ? s.parent : home);
      n->SetPosition(s.at);
      n->AddComponent<SpriteRenderer>()->sprite = BlankSprite(s.size.x, s.size.y);
      if (s.box3D) n->AddComponent<BoxCollider>()->size = {s.size.x, s.size.y, 0.2f};
      if (s.area2D) n->AddComponent<BoxCollider2D>()->size = s.size;
      if (s.draggable) n->AddComponent<ModelDrag>();
      o = n->AddComponent<OrderContrl>();
      o->_type = s.kind;
      setup(*o);
    }
    return o;
  }

  /// A character: a 1x2 box, its 2D collider on the child "box", its main sprite on the
  /// child "zuotui".
  OrderContrl* Character(Vec3 at, const char* name = "cat") {
    World::BuildScope scope(w);
    Node* n = w.CreateNode(name, home);
    n->SetPosition(at);
    n->AddComponent<BoxCollider>()->size = {1, 2, 0.2f};
    w.CreateNode("box", n)->AddComponent<BoxCollider2D>()->size = {1, 2};
    w.CreateNode("zuotui", n)->AddComponent<SpriteRenderer>()->sprite = BlankSprite(0.5f, 1);
    n->AddComponent<ModelDrag>();
    n->AddComponent<character>();
    auto* o = n->AddComponent<OrderContrl>();
    o->_type = ObjType::human;
    return o;
  }

  /// A container of kind T with its area as both its box and its 2D collider.
  template <class T>
  T* Vessel(const char* name, Vec3 at, Vec2 size, Node* parent = nullptr) {
    OrderContrl* o = Thing({name, ObjType::container, at, size, parent, false, true, false});
    T* c;
    {
      World::BuildScope scope(w);
      c = o->node()->AddComponent<T>();
    }
    return c;
  }

  void Frames(int n) { StepFrames(w, n); }
  void Seconds(float s) { StepFrames(w, static_cast<int>(s * 60 + 0.5f)); }
  Input& input() { return w.Get<Input>(); }
  /// Screen pixels of a world point for the main camera.
  Vec2 Screen(Vec2 world) const { return camera->WorldToScreenPoint(world).xy(); }
};

}  // namespace tt::test
