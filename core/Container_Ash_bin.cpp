/*
 * Draws in things of the allowed types with a half-second move, then destroys leftovers and
 * returns the rest to their start position. It skips Admit, so width, last parent and MaxCount
 * play no part.
 */
#include "core/Container_Ash_bin.h"

#include "core/OrderContrl.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

namespace tt {

void Container_Ash_bin::Bind(TypeBuilder<Container_Ash_bin>& t) { t.Inherit<Container>(); }
TT_REGISTER_COMPONENT(Container_Ash_bin);

// Done in Start because an Awake here would override Container's, which fetches `particle`.
void Container_Ash_bin::Start() { Source = GetComponent<AudioSource>(); }

void Container_Ash_bin::ComeIn(Node* /*LastParent*/, OrderContrl* orderContrl) {
  if (!orderContrl) return;
  StepWithCount();
  OrderContrl& o = *orderContrl;
  if (!IsAllowType(o._type)) {
    Refuse(orderContrl);
    return;
  }
  o.KillDotween();
  o.SetParent(node());
  if (o.boxCollider()) o.boxCollider()->SetEnabled(false);
  // The thing stays switched off during the move; Dispose switches it on again only if it is sent
  // back.
  o.SetEnabled(false);
  // Either object may be destroyed before the move ends, so the callback checks both references.
  Ref<OrderContrl> kept(orderContrl);
  Ref<Container_Ash_bin> bin(this);
  Tweens::Move(o.node(), node()->position() + Vec3{0, 1, 0}, 0.5f)
      .SetEase(Ease::OutBounce)
      .OnComplete([bin, kept] {
        if (bin && kept) bin->Dispose(*kept);
      });
}

void Container_Ash_bin::Dispose(OrderContrl& o) {
  ObjType kind = o._type;
  if (kind == ObjType::food || kind == ObjType::seed || kind == ObjType::other_2) {
    o.destroy();
    Sparkle(node()->position());
    if (Source) Source->Play();
    return;
  }
  o.SetPosition(o.startPosition());
  o.SetEnabled(true);
  if (o.boxCollider()) o.boxCollider()->SetEnabled(true);
  Sparkle(o.startPosition());
}

void Container_Ash_bin::Sparkle(Vec3 at) {
  if (!particle) return;
  particle->node()->SetPosition(at);
  particle->Play();
}

}  // namespace tt
