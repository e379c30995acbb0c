/*
 * Answers questions about node trees, current touches and the system language. Without a current
 * world or device, the touch and language queries return zero values or false.
 */
#include "core/CommonUtil.h"

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace tt {

// Appends to the caller's list without clearing it and returns that same list, so results of
// several calls can be gathered.
std::vector<Node*>& CommonUtil::FindChild(Node* parent, std::vector<Node*>& list) {
  if (!parent) return list;
  for (auto& child : parent->children()) {
    list.push_back(child.get());
    FindChild(child.get(), list);
  }
  return list;
}

Vec2 CommonUtil::TouchPosition(int fingerID, bool WorldSpace, Camera* camera) {
  World* w = World::Current();
  if (!w) return {};
  for (const Touch& t : w->Get<Input>().touches()) {
    if (t.fingerId != fingerID) continue;
    if (!WorldSpace) return t.position;
    Camera* cam = camera ? camera : Camera::main();
    // Having no camera gives the same (0, 0) as having no touch.
    return cam ? cam->ScreenToWorldPoint(t.position).xy() : Vec2{};
  }
  return {};
}

bool CommonUtil::IsChinese() {
  Device* device = Device::Current();
  return device && device->IsChinese();
}

int CommonUtil::TouchState(int fingerID) {
  World* w = World::Current();
  if (!w) return 0;
  // Zero is reserved for no touch, which is why a phase of 0 is reported as 1.
  int state = 0;
  for (const Touch& t : w->Get<Input>().touches())
    if (t.fingerId == fingerID) state = static_cast<int>(t.phase) + 1;
  return state;
}

}  // namespace tt
