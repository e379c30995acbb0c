/*
 * Draws a sprite, or a plain coloured quad without one, over the node's rectangle. CollectDraws
 * starts from the base class's RectItem, picks the texture and source area, and trims both quad
 * and source for filled images.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/reflection/Reflection.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace tt {
namespace {

constexpr float kReferencePixelsPerUnit = 100;

const std::shared_ptr<Texture>& WhitePixel() {
  static const auto white = Texture::FromPixels(1, 1, {255, 255, 255, 255});
  return white;
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite || sprite->pixelsPerUnit <= 0) return;
  // A sprite 64 pixels wide at 200 pixels per unit gives k = 0.5 and a width of 32.
  float k = kReferencePixelsPerUnit / sprite->pixelsPerUnit;
  node()->AddRect().SetSizeDelta({sprite->rect.width * k, sprite->rect.height * k});
}

void Image::CollectDraws(DrawSink& sink) const {
  DrawItem item = RectItem();
  if (item.size.x <= 0 || item.size.y <= 0) return;
  if (sprite && sprite->texture) {
    item.texture = sprite->texture.get();
    item.source = sprite->rect;
  } else {
    item.texture = WhitePixel().get();
    item.source = {0, 0, 1, 1};
  }
  if (type == Type::Filled) {
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    // Besides drawing nothing, this keeps the division below from dividing by zero.
    if (fill <= 0) return;
    // Keep the left edge where it is: the pivot moves outwards as the quad narrows.
    item.pivot.x /= fill;
    item.size.x *= fill;
    // Cropped by the same share as the quad, so the picture is cut off rather than squeezed.
    item.source.width *= fill;
  }
  sink.Add(item);
}

void BindEnum(EnumBuilder<Image::Type>& e) {
  e.Value("Simple", Image::Type::Simple).Value("Filled", Image::Type::Filled);
}

void Image::Bind(TypeBuilder<Image>& t) {
  t.Inherit<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("type", &Image::type)
      .Field("fillAmount", &Image::fillAmount)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

TT_REGISTER_COMPONENT(Image);

}  // namespace tt
