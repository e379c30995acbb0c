#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// Authoring only: in a reference scene where every garment's pieces "yiN_k" are laid out
/// on a figure, logs the clothing text asset they make. It does nothing else.
class Test : public Component {
 public:
  static void Bind(TypeBuilder<Test>& t);

 protected:
  void Start() override;
};

}  // namespace tt
