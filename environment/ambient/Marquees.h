#pragma once
#include <memory>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

struct Sprite;
class SpriteRenderer;

/// Chasing lights: every `time` seconds each child light takes the next picture of
/// `sprites`, so the pattern moves one light along.
class Marquees : public Component {
 public:
  static void Bind(TypeBuilder<Marquees>& t);
  std::vector<std::shared_ptr<Sprite>> sprites;
  float time = 1;
  int index = 0;
  std::vector<Ref<SpriteRenderer>> Srs;

 protected:
  void Start() override;

 private:
  Routine Chase();
  void Show();
};

}  // namespace tt
