#pragma once
#include <climits>

#include "core/PanRange.h"
#include "engine/base/Vec2.h"
#include "engine/reflection/Curve.h"

namespace tt {

class Camera;
class Node;
struct Touch;
template <class T>
class TypeBuilder;

/// On the main camera in a location: one finger drags the scenery left and right between
/// the location's limits, optionally rubber-banding past them and springing back.
class MoveCamera : public PanRange {
 public:
  /// Damping by how far into the tolerance band the view is (0..1).
  Curve DragCurve{{{0, 1, -1, -1}, {1, 0, -1, -1}}};
  Vec2 MouseDownPos, MousePos;
  Ref<Node> MainCamTf;
  float sensitivityAmt = 1;
  int FingerID = INT_MIN;
  Ref<Camera> _Camera;
  float ToleranceValue = 0;
  bool UseSpring = false;
  float Left = 0, Right = 0;
  Vec2 LeftTf, RightTf;
  float Min = 0, Max = 0;

  static void Bind(TypeBuilder<MoveCamera>& t);

  /// Recomputes the camera x range from the current view and `Left`/`Right`.
  void _Init();
  float LeftLimit() const override { return Left; }
  float RightLimit() const override { return Right; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void RefreshView(const Camera& main);
  Vec2 TouchWorld(const Touch& t, const Camera& main) const;
  void Pan(const Touch& t, Camera& main);
  void SpringBack(Camera& main) const;
};

}  // namespace tt
