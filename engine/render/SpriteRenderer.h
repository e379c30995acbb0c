#pragma once
#include <memory>
#include <string>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/ColorHolder.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/LocalBounds.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// Draws a sprite at its node, tinted by `color`, in the order its sorting layer, order,
/// sorting group and z give (docs/rendering.md).
class SpriteRenderer : public Component,
                       public Drawable,
                       public LocalBoundsSource,
                       public ColorHolder {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<SpriteRenderer>& t);
  std::shared_ptr<Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;

  /// World bounds of the drawn sprite; empty (centre 0, size 0) when there is no sprite,
  /// the renderer is disabled or its node is inactive.
  Bounds bounds() const;
  bool LocalBounds(Bounds& out) const override;
  void CollectDraws(DrawSink& sink) const override;
  Color GetTint() const override { return color; }
  void SetTint(Color c) override { color = c; }
};

}  // namespace tt
