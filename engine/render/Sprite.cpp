/*
 * Computes a sprite's world size and bounds from its pixel rectangle, and builds sprites that
 * cover a whole texture.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"

namespace tt {

Vec2 Sprite::size() const {
  // The field can be set without going through CreateSprite, so the fallback is repeated here to
  // avoid dividing by zero.
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return {rect.width / ppu, rect.height / ppu};
}

// A rect of 200 by 100 pixels at 100 per unit with a centred pivot spans (-1, -0.5) to (1, 0.5).
Bounds Sprite::localBounds() const {
  Vec2 lo = bottomLeft();
  Vec2 hi = lo + size();
  return Bounds::FromMinMax({lo.x, lo.y, 0}, {hi.x, hi.y, 0});
}

std::shared_ptr<Sprite> CreateSprite(std::shared_ptr<Texture> texture, Vec2 pivot,
                                     float pixelsPerUnit) {
  if (!texture) return nullptr;
  if (pixelsPerUnit <= 0) {
    Log::Error("Sprite \"", texture->path(), "\" has pixels per unit ", pixelsPerUnit,
               "; using 100");
    pixelsPerUnit = 100;
  }
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = {0, 0, static_cast<float>(s->texture->width()),
             static_cast<float>(s->texture->height())};
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

}  // namespace tt
