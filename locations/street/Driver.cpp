/*
 * Decides what happens when a draggable figure is let go. Start finds the car, remembers where the
 * figure stood and hangs two handlers on the drag's OverEvent. Both ask NearCar, with opposite
 * results: dragevent acts near the car and overevent acts elsewhere, so one release either seats
 * the driver or sends the figure back.
 */
#include "locations/street/Driver.h"

#include "core/ModelDrag.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"
#include "locations/street/CarByTouch.h"
#include "scenes/buttons/ModelButton.h"
#include "services/sound/SoundPool.h"

namespace tt {

namespace {
constexpr float kSeatDistance = 1.5f;
constexpr int kDriverSound = 21;
constexpr int kSeatedDriverChild = 2;
}  // namespace

void Driver::Bind(TypeBuilder<Driver>& t) {
  t.Field("Car", &Driver::Car)
      .Field("shouzhi", &Driver::shouzhi)
      .Field("button", &Driver::button)
      .Method("dragevent", &Driver::dragevent)
      .Method("overevent", &Driver::overevent);
}
TT_REGISTER_COMPONENT(Driver);

void Driver::Start() {
  if (!Car) Car = world()->FindWithTag("Car");
  if (!Car) Log::Error("Driver: no car (a node tagged \"Car\") for \"", node()->Path(), "\"");
  drag = GetComponent<ModelDrag>();
  if (Car) moveCar = Car->GetComponent<MoveCar>();
  if (drag) {
    drag->OverEvent.AddListener(this, [this] { dragevent(); });
    drag->OverEvent.AddListener(this, [this] { overevent(); });
  } else {
    Log::Error("Driver: \"", node()->Path(), "\" has no ModelDrag; it cannot be carried");
  }
  StartPos = node()->position().xy();
}

bool Driver::NearCar() const {
  // Without a car this is false, which keeps dragevent from using a null Car and lets overevent
  // send the figure home. The limit is exclusive: 0.9 across and 1.2 up is exactly 1.5 and too
  // far.
  return Car && Vec2::Distance(node()->position().xy(), Car->position().xy()) < kSeatDistance;
}

void Driver::dragevent() {
  if (!NearCar()) return;
  SoundPool::GetInstance()->PlaySound(kDriverSound);
  if (Car->childCount() > kSeatedDriverChild)
    Car->GetChild(kSeatedDriverChild)->SetActive(true);
  else
    Log::Error("Driver: the car \"", Car->Path(), "\" has no seated driver (its third child)");
  // MoveCar reads the finger in its Update, so enabling it is what makes the car drivable.
  if (moveCar) moveCar->SetEnabled(true);
  node()->SetActive(false);
  if (button) button->SetEnabled(true);
  if (shouzhi) shouzhi->SetActive(false);
}

void Driver::overevent() {
  if (NearCar()) return;
  // StartPos has no depth, so the figure comes back at z 0 whatever z it had before.
  node()->SetPosition({StartPos.x, StartPos.y, 0});
}

}  // namespace tt
