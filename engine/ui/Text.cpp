/*
 * Draws a string as one textured quad. CollectDraws has the rasterizer make a picture at screen
 * pixel size, keeps it in a cache keyed by string, pixel size and wrap width, then converts its
 * size back to canvas units and aligns it in the node's rectangle.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UiService.h"
#include "engine/reflection/Reflection.h"

namespace tt {

void Text::CollectDraws(DrawSink& sink) const {
  auto* ui = world()->TryGet<UiService>();
  TextRasterizer* raster = ui ? ui->textRasterizer() : nullptr;
  if (!raster || text.empty() || fontSize <= 0) return;
  const Canvas* c = canvas();
  // Rasterise at screen resolution so the glyphs stay sharp at any window size.
  float pixelsPerUnit = c ? c->scaleFactor() : 1;
  Rect r = RectTransform::LocalRect(*node());
  // Font size 14 at scale 1.5 asks for 21 pixels; the floor of 1 keeps a tiny scale from asking
  // for 0.
  int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
  int wrap = std::max(0, static_cast<int>(std::lround(r.width * pixelsPerUnit)));
  // A null picture is cached as well, so a failed render is not repeated until one of the three
  // keys changes.
  if (cache_.text != text || cache_.pixelSize != pixelSize || cache_.wrap != wrap) {
    cache_ = {text, pixelSize, wrap, raster->Render(text, pixelSize, wrap)};
  }
  if (!cache_.texture) return;
  const Texture& tex = *cache_.texture;
  Vec2 size{tex.width() / pixelsPerUnit, tex.height() / pixelsPerUnit};
  // The enum runs row by row, three to a row: MiddleRight is 5, so column 2, row 1.
  int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float x = r.x + (r.width - size.x) * column * 0.5f;
  // Row 0 is the top and takes all the spare height, since y grows upwards.
  float y = r.y + (r.height - size.y) * (2 - row) * 0.5f;

  DrawItem item = RectItem();
  Vec3 scale = node()->lossyScale();
  // The item holds a plain pointer; cache_ is what keeps the texture alive.
  item.texture = &tex;
  item.source = {0, 0, static_cast<float>(tex.width()), static_cast<float>(tex.height())};
  item.position = node()->TransformPoint({x, y, 0});
  item.size = Vec2::Scale(size, {scale.x, scale.y});
  item.pivot = {0, 0};
  sink.Add(item);
}

void BindEnum(EnumBuilder<TextAnchor>& e) {
  using A = TextAnchor;
  e.Value("UpperLeft", A::UpperLeft).Value("UpperCenter", A::UpperCenter)
      .Value("UpperRight", A::UpperRight).Value("MiddleLeft", A::MiddleLeft)
      .Value("MiddleCenter", A::MiddleCenter).Value("MiddleRight", A::MiddleRight)
      .Value("LowerLeft", A::LowerLeft).Value("LowerCenter", A::LowerCenter)
      .Value("LowerRight", A::LowerRight);
}

void Text::Bind(TypeBuilder<Text>& t) {
  t.Inherit<Graphic>().Field("text", &Text::text).Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment);
}

TT_REGISTER_COMPONENT(Text);

}  // namespace tt
