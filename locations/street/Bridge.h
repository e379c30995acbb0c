#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tt {

class AudioSource;
class Collider2D;
class MoveCar;
class Node;

enum class bridge { bridge_t = 0, bridge_s = 1 };
void BindEnum(EnumBuilder<bridge>& e);

/// A bridge in the road; its first child is the moving part. A drawbridge (`bridge_t`)
/// plays that part's authored tween when the car is fully on it; a ferry platform
/// (`bridge_s`) carries the car across and waits on the side the car last left it. Either
/// fires once per visit: again only after both wheels ("Che_3" right, "Che_4" left) have
/// left its trigger area.
class Bridge : public Component {
 public:
  static void Bind(TypeBuilder<Bridge>& t);

  bridge _bridge = bridge::bridge_t;
  /// The street car; the node tagged "Car" when content leaves it empty.
  Ref<Node> Car;
  Ref<MoveCar> moveCar;
  bool isLeft = false;
  bool finish = false;
  bool tire_L = false;
  bool tire_R = false;
  Ref<AudioSource> source;

  void Finish();
  void aaa();

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  Node* Part() const;
  void MeetCar();
  void Carry();
  /// Puts the car back on the road, whether the ride arrived or was cut short.
  void SetCarDown(bool fromLeft);
  /// After a ride the car still stands on the platform: backing towards the water takes
  /// it across again instead of driving it over the river.
  bool BacksOntoWater(const Node& car) const;
  /// The raft takes the car only from the bank it waits at: a car that finds it at the
  /// far bank (back round the loop, or through the rainbow gate) stops while it comes over.
  bool WaitsForRaft(Node& car);
  bool landed_ = false;
  float landedX_ = 0;
  Tween ride_;
  Tween meet_;
};

}  // namespace tt
