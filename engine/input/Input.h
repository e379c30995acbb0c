#pragma once
#include <string_view>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/scene/World.h"

namespace tt {

/// Where a raw pointer event came from. Back ends that translate touches into mouse
/// events (or the reverse) mark the copies, and Input drops them, so one finger never
/// counts twice.
enum class EventOrigin { Device, MouseFromTouch, TouchFromMouse };

/// The per-frame view of touches, the primary pointer and the axes, built in the Input
/// phase from raw events fed in between frames (by the SDL back end or a script player).
///
/// Frame rules: a touch is Began in the frame its press is seen, then Moved (position
/// changed) or Stationary each frame, and Ended (or Canceled) in the frame its release is
/// seen; it is gone the frame after. A press and release fed before the same frame still
/// give Began in that frame and Ended in the next. The mouse is finger 0. The primary
/// pointer is the first finger to land while no finger is primary; it stays primary
/// until that finger lifts.
class Input : public WorldService {
 public:
  static constexpr int kMouseFinger = 0;

  explicit Input(World& world);
  ~Input() override;

  // Raw events, applied in the next Input phase in the order fed. Negative finger ids
  // are refused (logged); events not from the device itself are dropped. Positions
  // outside the screen are taken at its nearest edge.
  void PressFinger(int fingerId, Vec2 position, EventOrigin origin = EventOrigin::Device);
  void MoveFinger(int fingerId, Vec2 position, EventOrigin origin = EventOrigin::Device);
  void ReleaseFinger(int fingerId, Vec2 position, EventOrigin origin = EventOrigin::Device);
  void CancelFinger(int fingerId, EventOrigin origin = EventOrigin::Device);
  /// The mouse: its button is finger 0; moving it without the button sets mousePosition.
  void PressMouse(Vec2 position, EventOrigin origin = EventOrigin::Device);
  void MoveMouse(Vec2 position, EventOrigin origin = EventOrigin::Device);
  void ReleaseMouse(Vec2 position, EventOrigin origin = EventOrigin::Device);
  void SetKey(Key key, bool down);

  /// Hands a finger down this frame to a layer above the town (a modal piece of
  /// interface): until it lifts it is missing from the touches and the primary pointer,
  /// so nothing below sees any of it. Unknown fingers are ignored.
  void Withhold(int fingerId);

  // This frame's state, without withheld fingers.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  /// Out-of-range indices are logged and give a Canceled touch with finger id -1.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  /// Every finger on the screen, withheld ones too: what the interface layer reads.
  const std::vector<Touch>& deviceTouches() const { return device_; }

  /// Primary pointer; only button 0 exists (other buttons read false).
  bool GetMouseButtonDown(int button) const { return button == 0 && primaryDown_; }
  bool GetMouseButton(int button) const { return button == 0 && primaryHeld_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && primaryUp_; }
  /// The primary finger's position while it is down, else the latest mouse position.
  Vec2 mousePosition() const { return pointerPosition_; }

  /// "Horizontal" (left/right arrows) or "Vertical" (down/up arrows), in [-1, 1],
  /// easing towards the keys at 3 units a second and snapping to 0 on a reversal.
  /// Unknown names are logged and read 0.
  float GetAxis(std::string_view name) const;
  /// The same axes without easing: -1, 0 or 1.
  float GetAxisRaw(std::string_view name) const;

 private:
  enum class Kind { Press, Move, Release, Cancel, Hover };
  struct Event {
    Kind kind;
    int fingerId;
    Vec2 position;
  };
  struct Finger {
    Touch touch;
    Vec2 previous;       // position at the end of the previous frame
    bool fresh = false;  // began or ended in this frame
  };
  struct Axis {
    Key negative, positive;
    float value = 0;
    float raw = 0;
  };

  bool Accept(int fingerId, EventOrigin origin, const char* what) const;
  void Frame();
  void BeginFrame();
  /// False when the event must wait for the next frame.
  bool Apply(const Event& raw);
  Vec2 InsideScreen(Vec2 p) const;
  Finger* FindFinger(int fingerId);
  bool IsWithheld(int fingerId) const;
  void SettlePhases();
  void UpdatePrimary();
  void UpdateAxes(float dt);
  const Axis* FindAxis(std::string_view name) const;

  World& world_;
  int hook_;
  std::vector<Event> pending_;
  std::vector<Finger> fingers_;
  std::vector<Touch> device_;   // fingers_ as the frame shows them
  std::vector<Touch> touches_;  // device_ less the withheld fingers
  std::vector<int> withheld_;
  bool mouseButton_ = false;  // finger 0 is held by the mouse (as fed)
  bool keys_[4] = {};
  Axis horizontal_{Key::LeftArrow, Key::RightArrow};
  Axis vertical_{Key::DownArrow, Key::UpArrow};

  int primaryFinger_ = -1;
  bool primaryDown_ = false, primaryHeld_ = false, primaryUp_ = false;
  Vec2 pointerPosition_;
};

}  // namespace tt
