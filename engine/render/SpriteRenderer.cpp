/*
 * Combines a sprite's placement on its node with colour, mask and sorting into one draw for the
 * sink, and answers bounds queries from the same sprite and flips. It also binds the fields for
 * reflection and installs the presenter that shows a slot's sprite through a renderer.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/anim/Slot.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpritePlacement.h"
#include "engine/scene/Node.h"
#include "engine/reflection/Reflection.h"

namespace tt {

Bounds SpriteRenderer::bounds() const {
  if (!sprite || !isActiveAndEnabled()) return {};
  return SpriteWorldBounds(*sprite, *node(), flipX, flipY);
}

// Ignores the enabled and active state, unlike bounds(), so a hidden sprite can still be measured.
// On false, out is left untouched.
bool SpriteRenderer::LocalBounds(Bounds& out) const {
  if (!sprite) return false;
  out = SpriteLocalBounds(*sprite, flipX, flipY);
  return true;
}

void SpriteRenderer::CollectDraws(DrawSink& sink) const {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  DrawItem d = PlaceSprite(*sprite, *node(), flipX, flipY);
  d.color = color;
  d.mask = maskInteraction;
  // The layer is stored by name and resolved at each collect, so a changed name counts from the
  // next one.
  d.sortingLayer = SortingLayers::ValueOf(sortingLayer);
  d.sortingOrder = sortingOrder;
  sink.Add(d);
}

void BindEnum(EnumBuilder<MaskInteraction>& e) {
  e.Value("None", MaskInteraction::None)
      .Value("VisibleInsideMask", MaskInteraction::VisibleInsideMask)
      .Value("VisibleOutsideMask", MaskInteraction::VisibleOutsideMask);
}

void SpriteRenderer::Bind(TypeBuilder<SpriteRenderer>& t) {
  using S = SpriteRenderer;
  t.Field("sprite", &S::sprite).Field("color", &S::color).Field("flipX", &S::flipX)
      .Field("flipY", &S::flipY).Field("sortingLayer", &S::sortingLayer)
      .Field("sortingOrder", &S::sortingOrder).Field("maskInteraction", &S::maskInteraction);
}

TT_REGISTER_COMPONENT(SpriteRenderer);

namespace {

void PresentSlot(Node& node, const std::shared_ptr<Sprite>& display, Color color) {
  auto* renderer = node.GetComponent<SpriteRenderer>();
  // Reuses a renderer already on the node. A null display keeps that renderer, which then draws
  // nothing.
  if (!renderer) renderer = node.AddComponent<SpriteRenderer>();
  renderer->sprite = display;
  renderer->color = color;
}

// Only the initialiser matters: it installs the presenter during static initialisation, without a
// setup call.
[[maybe_unused]] const bool g_slotsPresented = Slot::SetPresenter(PresentSlot);

}  // namespace

}  // namespace tt
