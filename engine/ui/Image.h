#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// A sprite stretched over the node's rectangle (a plain colour without a sprite).
/// Filled images show the left `fillAmount` share of the picture.
class Image : public Graphic {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<Image>& t);
  enum class Type { Simple, Filled };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  float fillAmount = 1;

  /// Sizes the rectangle to the sprite's pixels (one canvas unit per pixel at 100
  /// pixels per unit).
  void SetNativeSize();
  void CollectDraws(DrawSink& sink) const override;
};
void BindEnum(EnumBuilder<Image::Type>& e);

}  // namespace tt
