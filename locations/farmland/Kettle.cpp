/*
 * Turns dragging into crop care. Start finds the visuals, the beds and the drag handler, then
 * subscribes to its events. While dragged, Pouring calls Watering, which picks the nearest bed in
 * reach and lets Care decide whether its crop grows; EndPouring hides the visuals and sets the
 * node upright. The two tweens exclude each other: tweener holds the tilt and tweener_1 the
 * return, and each side kills the other's before starting its own.
 */
#include "locations/farmland/Kettle.h"

#include "core/ModelDrag.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "locations/farmland/Beds.h"
#include "locations/farmland/Container_Soil.h"
#include "scenes/switching/SceneContrl.h"

namespace tt {

namespace {
// How near the spout must come to the point two above a bed.
constexpr float kReach = 1.7f;
}  // namespace

void Kettle::Bind(TypeBuilder<Kettle>& t) {
  t.Field("IsNPK", &Kettle::IsNPK).Field("Play", &Kettle::Play).Method("Init", &Kettle::Init);
}
TT_REGISTER_COMPONENT(Kettle);

void Kettle::Start() {
  Node* n = world()->Find("SceneContrl");
  contrl = n ? n->GetComponent<SceneContrl>() : nullptr;
  source = GetComponent<AudioSource>();
  if (Play) {
    // Water is the second child of this node for the fertiliser, but of the parent otherwise.
    Node* holder = IsNPK ? node() : node()->parent();
    if (holder && holder->childCount() > 1) Water = holder->GetChild(1);
  }
  Init();
  OnLoadedScene(*this, [this] { Init(); });
  drag = GetComponent<ModelDrag>();
  if (!drag && node()->parent()) drag = node()->parent()->GetComponent<ModelDrag>();
  if (node()->childCount() > 0) Pos = node()->GetChild(0);
  if (node()->childCount() > 1) tf = node()->GetChild(1);
  if (drag) {
    drag->DragEvent.AddListener(this, [this] { Pouring(); });
    drag->OverEvent.AddListener(this, [this] { EndPouring(); });
  }
}

void Kettle::Init() { _Soils = CollectBeds(*this); }

// Called on each drag event over a bed, so the Count tests stop a bag crop from racing ahead: at
// Count 1 only water works, at Count 2 only fertiliser, and at other counts nothing happens.
void Kettle::Care(Container_Soil& bed) const {
  if (IsBagCrop(bed.PlantName)) {
    // A bag crop takes water for its second stage and fertiliser for its third.
    if (IsNPK) {
      if (bed.Count == 2) bed.GrowUp();
    } else if (bed.Count == 1) {
      bed.GrowUp();
      bed.Tip(bed.sf);
    }
    return;
  }
  bed.GrowUp();
  if (bed.Count == 1) bed.Tip(bed.js);
}

bool Kettle::Watering() {
  if (!Pos) return false;
  Vec2 spout = Pos->position().xy();
  // Neighbouring beds' reaches overlap: the stream falls on the nearest.
  Container_Soil* bed = nullptr;
  // The comparison is strict, so a bed exactly 1.7 away is out of reach. With beds at 1.2 and 0.9,
  // the second wins.
  float nearest = kReach;
  for (const auto& soil : _Soils) {
    if (!soil) continue;
    const float d = Vec2::Distance(soil->Pos() + Vec2{0, 2}, spout);
    if (d < nearest) {
      nearest = d;
      bed = soil.get();
    }
  }
  if (!bed) return false;
  if (Play && Water) Water->SetActive(true);
  if (source && !source->isPlaying()) source->Play();
  Care(*bed);
  if (tf && !tf->activeSelf()) tf->SetActive(true);
  // A tilt already recorded is left alone, otherwise every drag event would start it afresh.
  if (!tweener) {
    tweener_1.Kill();
    tweener_1 = {};
    tweener = Tweens::Rotate(node(), {0, 0, 33}, 0.3f, RotateMode::Fast);
  }
  return true;
}

void Kettle::Pouring() {
  // Watering must come first, as it does the pouring; the return starts only when no bed is in
  // reach and none is recorded yet.
  if (Watering() || tweener_1) return;
  tweener.Kill();
  tweener = {};
  tweener_1 = Tweens::Rotate(node(), Vec3::zero(), 0.3f, RotateMode::Fast);
}

void Kettle::EndPouring() {
  if (Play && Water) Water->SetActive(false);
  if (tf) tf->SetActive(false);
  if (tweener_1) return;
  tweener.Kill();
  tweener = {};
  node()->SetEulerAngles(Vec3::zero());
  tweener_1 = Tweens::Rotate(node(), Vec3::zero(), 0.3f, RotateMode::Fast);
}

}  // namespace tt
