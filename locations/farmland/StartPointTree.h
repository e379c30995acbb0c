#pragma once
#include <memory>
#include <vector>

#include "engine/content/NodeTemplate.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace tt {

struct Sprite;

/// Fills each of its node's children with one object, one every 0.3 s, at start.
class StartPointTree : public Component {
 public:
  NodeTemplate Template;
  std::vector<std::shared_ptr<Sprite>> sprites;

  static void Bind(TypeBuilder<StartPointTree>& t);

 protected:
  void Start() override;

 private:
  Routine Fill();
};

}  // namespace tt
