#pragma once
#include "engine/base/Vec3.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Node;

/// A two-panel vertical ticker: every 10 s both panels move up one panel height; a panel
/// that leaves the band jumps to the far side of the other.
class Prompt_Dialog_Box : public Component {
 public:
  static constexpr float kStep = 2.919f, kBand = 6, kEvery = 10;

  Ref<Node> child_1, child_2;
  Ref<Node> box;
  int FingerID = 0;
  Vec3 StartPos;

  static void Bind(TypeBuilder<Prompt_Dialog_Box>& t);

 protected:
  void Start() override;
  void Update() override;

 private:
  Routine Tick();
};

}  // namespace tt
