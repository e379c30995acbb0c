#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/base/Vec3.h"
#include "engine/scene/World.h"

namespace tt {

class Collider;
class Collider2D;
struct Touch;

/// What each touch of the frame is over, found once for every component that asks. The
/// first question of a frame casts one ray from the main camera per touch (or takes one
/// point per touch among the 2D colliders) and those answers stand for the rest of the
/// frame: a thing that jumps above the finger as it is taken does not uncover another
/// under the same finger, whatever order the components update in.
class TouchHits : public WorldService {
 public:
  explicit TouchHits(World& world) : world_(world) {}

  /// The nearest 3D collider the touch's ray enters, and where; of equally near ones the
  /// one drawn over the others. Null over none or without a main camera.
  Collider* Hit3D(const Touch& t, Vec3* point = nullptr);
  /// The front-most 2D collider containing the touch's world point.
  Collider2D* Hit2D(const Touch& t);

 private:
  struct Answer {
    int fingerId = -1;
    Vec2 position;
    Ref<Collider> collider;
    Vec3 point;
    Ref<Collider2D> collider2D;
  };
  /// This frame's answers, made at the first question.
  std::vector<Answer>& Answers(bool flat);
  const Answer* Find(const std::vector<Answer>& answers, const Touch& t) const;
  Answer Cast(const Touch& t, bool flat) const;

  World& world_;
  struct Frame {
    int frame = 0;
    bool made = false;
    std::vector<Answer> answers;
  } rays_, points_;
};

}  // namespace tt
