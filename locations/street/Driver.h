#pragma once
#include "engine/base/Vec2.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class ModelButton;
class ModelDrag;
class MoveCar;
class Node;

/// The draggable driver figure: let go next to the car, it takes the wheel (the car's
/// third child shows the seated driver) and the car can be driven; let go anywhere else,
/// it jumps back to where it stood.
class Driver : public Component {
 public:
  static void Bind(TypeBuilder<Driver>& t);

  /// The street car; the node tagged "Car" when content leaves it empty.
  Ref<Node> Car;
  Ref<MoveCar> moveCar;
  Ref<ModelDrag> drag;
  Vec2 StartPos;
  Ref<Node> shouzhi;
  /// Enabled once the driver is seated.
  Ref<ModelButton> button;

  /// Release steps, in this order: seat the driver when near the car, else jump back.
  void dragevent();
  void overevent();

 protected:
  void Start() override;

 private:
  bool NearCar() const;
};

}  // namespace tt
