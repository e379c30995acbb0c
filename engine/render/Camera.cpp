/*
 * Tracks enabled cameras per world and converts points between screen, viewport and world space.
 * OnEnable and OnDisable keep the world's registry, which main and allCameras read through
 * LiveCameras. The screen conversions go through viewport space, so the projection itself sits in
 * one pair of inverse functions.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

/// The world's enabled cameras, so that main() does not walk the scene every call.
class CameraRegistry : public WorldService {
 public:
  explicit CameraRegistry(World&) {}
  std::vector<Ref<Camera>> cameras;
};

// Gives an empty list when there is no current world or it has no registry yet. Order is that of
// enabling, because OnEnable appends.
std::vector<Camera*> LiveCameras() {
  std::vector<Camera*> out;
  World* w = World::Current();
  auto* registry = w ? w->TryGet<CameraRegistry>() : nullptr;
  if (!registry) return out;
  for (auto& ref : registry->cameras)
    if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

}  // namespace

void Camera::OnEnable() { world()->Get<CameraRegistry>().cameras.emplace_back(this); }

void Camera::OnDisable() {
  // Also sweeps out references whose camera is gone, not just this one.
  if (auto* registry = world()->TryGet<CameraRegistry>())
    std::erase_if(registry->cameras, [this](const Ref<Camera>& r) { return !r || r == this; });
}

Camera* Camera::main() {
  for (Camera* c : LiveCameras())
    if (c->node()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return LiveCameras(); }

int Camera::pixelWidth() const { return world()->Get<Screen>().width(); }
int Camera::pixelHeight() const { return world()->Get<Screen>().height(); }

float Camera::aspect() const {
  // Both sides are cast first; integer division would turn 1920 / 1080 into 1.
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// Scales the offset from the view's centre, then rotates and moves it with the node. With
// orthographicSize 5 and aspect 1.6, viewport (1, 0.5) lies 0.5 * 2 * 5 * 1.6 = 8 units to the
// camera's right and 0 up.
Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 local{(v.x - 0.5f) * 2 * orthographicSize * aspect(), (v.y - 0.5f) * 2 * orthographicSize,
             v.z};
  return node()->position() + node()->rotation() * local;
}

// Undoes ViewportToWorldPoint in reverse order: position, rotation, then scale.
Vec3 Camera::WorldToViewportPoint(Vec3 w) const {
  Vec3 local = Quat::Inverse(node()->rotation()) * (w - node()->position());
  return {local.x / (2 * orthographicSize * aspect()) + 0.5f,
          local.y / (2 * orthographicSize) + 0.5f, local.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Vec3 Camera::WorldToScreenPoint(Vec3 w) const {
  return ViewportToScreenPoint(WorldToViewportPoint(w));
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
  // Distance zero puts the ray's origin on the camera's plane, whatever z the caller passed.
  screen.z = 0;
  return Ray(ScreenToWorldPoint(screen), node()->rotation() * Vec3::forward());
}

void Camera::Bind(TypeBuilder<Camera>& t) {
  // A view a hundredth of a unit high, or a thousand, is a typing slip, not a town.
  t.Field("orthographicSize", &Camera::orthographicSize, 0.01f, 1000.0f)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("backgroundColor", &Camera::backgroundColor);
}

TT_REGISTER_COMPONENT(Camera);

}  // namespace tt
