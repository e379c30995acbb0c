#pragma once
#include <memory>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class BoxCollider2D;
class SpriteRenderer;
struct Sprite;

/// A wardrobe with two doors: each click opens or closes it. Closed, the things inside
/// cannot be touched.
class Cabinet : public Component {
 public:
  static void Bind(TypeBuilder<Cabinet>& t);
  Ref<SpriteRenderer> Left, Right;
  /// Left open, right open, left closed, right closed.
  std::vector<std::shared_ptr<Sprite>> Doors;
  int ClickCount = 0;
  std::vector<Ref<BoxCollider2D>> box2des;

  /// Bound by content to the wardrobe's button; the first click opens.
  void OnClick();

 protected:
  void Start() override;

 private:
  void SetOpen(bool open);
};

}  // namespace tt
