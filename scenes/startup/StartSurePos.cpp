/*
 * Sets a node's depth once from the height of its lowest point, so scenery nearer the bottom of
 * the screen gets a smaller z. FindLowest reads that point from the source chosen in `accordingto`
 * and leaves it in Center. Start turns it into a depth relative to the top edge of the main
 * camera's view, then the component destroys itself.
 */
#include "scenes/startup/StartSurePos.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace tt {

void BindEnum(EnumBuilder<Gift>& e) {
  e.Value("Renderer", Gift::Renderer)
      .Value("Collider", Gift::Collider)
      .Value("Position", Gift::Position)
      .Value("LocalPosition", Gift::LocalPosition)
      .Value("Collider2d", Gift::Collider2d);
}

void StartSurePos::Bind(TypeBuilder<StartSurePos>& t) {
  t.Field("accordingto", &StartSurePos::accordingto);
}
TT_REGISTER_COMPONENT(StartSurePos);

namespace {
// Marks "no point found". It is also larger than any real height, so the first renderer compared
// replaces it.
constexpr float kNone = std::numeric_limits<float>::max();
Vec3 BottomCentre(const Bounds& b) { return {b.center.x, b.min().y, 0}; }
}  // namespace

void StartSurePos::FindLowest() {
  // Stays at kNone when there are no renderers or the chosen collider is missing; Start tests for
  // that.
  Center = {0, kNone, 0};
  switch (accordingto) {
    case Gift::Renderer: {
      for (SpriteRenderer* r : node()->GetComponentsInChildren<SpriteRenderer>(true))
        renderers.emplace_back(r);
      for (const auto& r : renderers) {
        Vec3 p = BottomCentre(r->bounds());
        vectors.push_back(p);
        // The strict comparison keeps the first of several renderers that share the lowest height.
        if (p.y < Center.y) Center = p;
      }
      break;
    }
    case Gift::Collider:
      if (auto* c = GetComponent<Collider>()) Center = BottomCentre(c->bounds());
      break;
    case Gift::Collider2d:
      if (auto* c = GetComponent<Collider2D>()) Center = BottomCentre(c->bounds());
      break;
    case Gift::Position:
      Center = {node()->position().x, node()->position().y, 0};
      break;
    case Gift::LocalPosition:
      Center = {node()->localPosition().x, node()->localPosition().y, 0};
      break;
  }
}

void StartSurePos::Start() {
  const Screen& screen = world()->Get<Screen>();
  Log::Debug(screen.height(), " ", screen.width());
  FindLowest();
  Camera* main = Camera::main();
  float top = main ? main->ScreenToWorldPoint({0, static_cast<float>(screen.height()), 0}).y : 0;
  // Ten units below the top edge take the depth from 1 to 0. With the top at 5, a lowest point at
  // 1 gives 1 - 4/10 = 0.6 and one at -3 gives 1 - 8/10 = 0.2. With no point found the depth is 0.
  float depth = Center.y == kNone ? 0 : 1 - std::fabs(Center.y - top) / 10;
  Vec3 p = node()->position();
  // Only z changes; x and y are put back as they were.
  node()->SetPosition({p.x, p.y, depth});
  Destroy(this);
}

}  // namespace tt
