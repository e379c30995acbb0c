#include "core/TouchHits.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace tt {
namespace {

// Depths closer than this are one depth: boxes at the same z, measured along one ray.
constexpr float kTieDepth = 1e-5f;

float Area(const Collider& c) {
  const Vec3 size = c.bounds().size();
  return size.x * size.y;
}

/// The nearest collider the ray enters. Of colliders entered at the same depth the finger
/// takes the smaller: a thing put down at another's depth inside its box (an egg laid
/// at its hen, wholly inside the hen's box) could never be taken otherwise.
bool FrontHit(const Ray& ray, Physics& physics, RaycastHit& out) {
  std::vector<RaycastHit> hits = physics.RaycastAll(ray);
  if (hits.empty()) return false;
  out = hits.front();
  for (const RaycastHit& h : hits) {
    if (h.distance - hits.front().distance > kTieDepth) break;
    if (Area(*h.collider) < Area(*out.collider)) out = h;
  }
  return true;
}

}  // namespace

TouchHits::Answer TouchHits::Cast(const Touch& t, bool flat) const {
  Answer a{t.fingerId, t.position, nullptr, {}, nullptr};
  Camera* cam = Camera::main();
  if (!cam) return a;
  World& w = world_;
  if (flat) {
    // The camera looks along z, so its ray meets the 2D colliders that contain its point.
    Vec2 at = cam->ScreenToWorldPoint(t.position).xy();
    a.collider2D = w.Get<Physics2D>().Raycast(at, Vec2::zero()).collider;
  } else if (RaycastHit hit; FrontHit(cam->ScreenPointToRay(t.position), w.Get<Physics>(), hit)) {
    a.collider = hit.collider;
    a.point = hit.point;
  }
  return a;
}

std::vector<TouchHits::Answer>& TouchHits::Answers(bool flat) {
  Frame& f = flat ? points_ : rays_;
  const int now = world_.time().frameCount;
  if (!f.made || f.frame != now) {
    f.frame = now;
    f.made = true;
    f.answers.clear();
    for (const Touch& t : world_.Get<Input>().touches()) f.answers.push_back(Cast(t, flat));
  }
  return f.answers;
}

const TouchHits::Answer* TouchHits::Find(const std::vector<Answer>& answers, const Touch& t) const {
  for (const Answer& a : answers)
    if (a.fingerId == t.fingerId && a.position.ExactlyEquals(t.position)) return &a;
  return nullptr;
}

Collider* TouchHits::Hit3D(const Touch& t, Vec3* point) {
  const Answer* a = Find(Answers(false), t);
  // A touch the frame's input does not hold is answered as it stands now.
  Answer now;
  if (!a) a = &(now = Cast(t, false));
  if (point) *point = a->point;
  return a->collider.get();
}

Collider2D* TouchHits::Hit2D(const Touch& t) {
  const Answer* a = Find(Answers(true), t);
  Answer now;
  if (!a) a = &(now = Cast(t, true));
  return a->collider2D.get();
}

}  // namespace tt
