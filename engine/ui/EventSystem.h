#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEvents.h"

namespace tt {

class Canvas;

/// Where a pointer is this frame: the mouse (id 0, also while no button is held) or a
/// finger on the screen.
struct PointerSample {
  int id = 0;
  Vec2 position;
  bool down = false;
};

/// Delivers pointer callbacks to UI elements in the Input phase, from the world's Input
/// (each touch, and the mouse while no button is held) unless another source is set. The element
/// hit is the topmost raycast target under the pointer: the last drawn of the enabled graphics with
/// raycastTarget set on active nodes of enabled canvases. A press goes to the nearest
/// down handler (or else click handler) above it; a release over the same click handler
/// clicks. A drag begins once the pointer is `dragThreshold` pixels from where it
/// pressed; if the drag handler is not the node that took the press, the press is
/// released (and cannot click). A press on an element of a modal canvas is withheld from
/// the world's Input: the town below sees nothing of that finger until it lifts.
class EventSystem : public WorldService {
 public:
  using PointerSource = std::function<void(std::vector<PointerSample>& out)>;

  explicit EventSystem(World& world);
  ~EventSystem() override;

  float dragThreshold = 10;

  /// Read once a frame, in the Input phase, instead of the world's Input.
  void SetPointerSource(PointerSource source) { source_ = std::move(source); }
  /// This frame's pointers from the world's Input.
  static void PointersFromInput(const World& world, std::vector<PointerSample>& out);
  /// Handles one frame of pointers now; a pointer missing from `pointers` is released.
  void Process(const std::vector<PointerSample>& pointers);
  /// The element under a screen point; null over nothing.
  Node* Raycast(Vec2 screen) const;
  /// True when the pointer is over some UI element.
  bool IsPointerOverElement(int pointerId) const;

 private:
  struct Pointer {
    PointerEventData data;
    bool down = false;
  };
  Node* RaycastAmong(const std::vector<Canvas*>& canvases, Vec2 screen) const;
  void Step(Pointer& p, const PointerSample& s, const std::vector<Canvas*>& canvases);
  void HoldIfModal(int pointerId, Node* over);
  void Release(Pointer& p);
  void UpdateHover(Pointer& p, Node* hit);

  World& world_;
  int hook_;
  PointerSource source_;
  std::vector<PointerSample> samples_;
  std::map<int, Pointer> pointers_;
};

}  // namespace tt
