#pragma once
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiService.h"

namespace tt::test {

/// An overlay canvas on a 1920 x 1080 screen (one canvas unit per pixel, the canvas
/// centre at screen (960, 540)) with pointers fed by hand, one frame at a time.
struct UiFixture {
  World world;
  Node* canvas;
  std::vector<PointerSample> pointers;

  UiFixture() {
    world.Get<Screen>().SetSize(1920, 1080);
    canvas = world.CreateNode("Canvas");
    canvas->AddComponent<Canvas>();
    world.Get<EventSystem>().SetPointerSource(
        [this](std::vector<PointerSample>& out) { out = pointers; });
    Frame();
  }

  /// An image `size` big whose centre is at screen point `centre`; laid out in the next
  /// frame.
  Node* AddImage(const std::string& name, Vec2 centre, Vec2 size, Node* parent = nullptr) {
    Node* n = world.CreateNode(name, parent ? parent : canvas);
    n->AddComponent<Image>();
    n->rect()->SetSizeDelta(size);
    n->rect()->SetAnchoredPosition(centre - Vec2{960, 540});
    return n;
  }

  void Frame() { world.Step(1.0 / 60); }
  void Pointer(Vec2 at, bool down, int id = 0) {
    pointers = {{id, at, down}};
    Frame();
  }
  void NoPointer() {
    pointers.clear();
    Frame();
  }
};

}  // namespace tt::test
