#pragma once
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Node;

/// Shows the Chinese or the English one of two pieces of artwork, by the device language.
class LocalLanguage : public Component {
 public:
  Ref<Node> EnglishGb, ChineseGb;

  static void Bind(TypeBuilder<LocalLanguage>& t);

 protected:
  void Start() override;
};

}  // namespace tt
