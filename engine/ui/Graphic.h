#pragma once
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/reflection/BindFwd.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace tt {

class Canvas;

/// A UI element that draws into its node's rectangle and can be hit by the pointer.
/// Draws in scene order within its canvas, with the canvas's sorting layer and order.
class Graphic : public Component, public Drawable {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<Graphic>& t);
  Color color;
  bool raycastTarget = true;

  /// The nearest canvas at or above the node; null outside any canvas. Cached until the
  /// world's structure changes.
  Canvas* canvas() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// A quad covering the node's rectangle with this graphic's colour and canvas order;
  /// the caller fills in the picture.
  DrawItem RectItem() const;

 private:
  mutable Ref<Canvas> canvas_;
  mutable uint64_t canvasVersion_ = ~uint64_t{0};
};

}  // namespace tt
