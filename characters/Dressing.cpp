/*
 * Decides what happens to a garment or hat let go near a wearer. Dressed sends anything with a
 * cap_ID of 0 or more to ChangeCap; for the rest it takes the first candidate in list order whose
 * body is in reach. DressLayers then puts the garment's pieces on the wearer's body parts, while
 * the garment's own node becomes a hidden child of the wearer. The garment worn until then is
 * found as the wearer's last child and dropped.
 */
#include "characters/Dressing.h"

#include <array>
#include <string_view>

#include "characters/Cloth.h"
#include "characters/WardrobeAssets.h"
#include "core/OrderContrl.h"
#include "core/RigNames.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace tt {

namespace {
constexpr float kReach = 0.9f;
constexpr float kDropSeconds = 0.3f;
bool IsBodyPart(const std::string& name) {
  for (std::string_view part : rig::kBodyParts)
    if (name == part) return true;
  return false;
}
}  // namespace

// In a name without a slash rfind returns npos, and adding 1 wraps to 0, so the whole name is
// compared. Null entries are skipped, and no match gives null.
std::shared_ptr<Sprite> GetClothSprite(const std::vector<std::shared_ptr<Sprite>>& sprites,
                                       const std::string& name) {
  // Folder sprites carry their whole asset name ("yifu/yi1/yi1_0"); pieces are named by the last
  // part.
  for (const auto& s : sprites)
    if (s && s->name.substr(s->name.rfind('/') + 1) == name) {
      Log::Debug(s->name);
      return s;
    }
  return nullptr;
}

namespace {
// Without a Cloth component, or before its Start has filled the dictionary, the garment counts as
// unknown and the layers stay as they are.
void DressLayers(OrderContrl& thing, Node* wearer) {
  Node* holder = thing.world()->Find("Cloth");
  Cloth* cloth = holder ? holder->GetComponent<Cloth>() : nullptr;
  const std::string& garment = thing.node()->name();
  const ClothDataDic* entry = nullptr;
  if (cloth) {
    auto it = cloth->Cloths_Dic.find(garment);
    if (it != cloth->Cloths_Dic.end()) entry = &it->second;
  }
  if (!entry) {
    Log::Error("没有这件衣服", garment);
    return;
  }
  const auto& pieces = entry->clothDataDic;
  const auto folder = WardrobeAssets::LoadSprites("yifu/" + garment);
  for (const auto& part : wearer->children()) {
    // The clothing layer is a body part's first child; a part without children has nowhere to show
    // a piece.
    if (!IsBodyPart(part->name()) || part->childCount() == 0) continue;
    auto* layer = part->GetChild(0)->GetComponent<SpriteRenderer>();
    if (!layer) continue;
    auto piece = pieces.find(part->name());
    if (piece == pieces.end()) {
      // No piece for this part: show nothing, so a short sleeve leaves no long one behind.
      layer->color = Color::clear();
      continue;
    }
    layer->node()->SetLocalPosition(piece->second.Pos);
    layer->sprite = GetClothSprite(folder, piece->second.name);
    // Needed because the layer may be clear, either from a garment without this piece or from
    // HangerOrModel taking the last one off.
    layer->color = Color::white();
  }
}
}  // namespace

bool Dressed(OrderContrl& garment, std::vector<Ref<OrderContrl>>& humanList) {
  if (garment.cap_ID >= 0) {
    Log::Debug("是戴帽子的");
    return ChangeCap(garment, humanList, garment.cap_ID);
  }
  // Models are appended behind the caller's candidates, which are therefore tried first. Nothing
  // checks whether a model is already listed.
  for (OrderContrl* o : garment.world()->FindObjectsOfType<OrderContrl>())
    if (o->_type == ObjType::model) humanList.emplace_back(o);
  const Vec2 at = garment.position().xy();
  for (const Ref<OrderContrl>& ref : humanList) {
    OrderContrl* w = ref.get();
    if (!w || garment.lastParent() == w->node()) continue;
    Node* body = w->node()->Find(rig::kBody);
    if (!body) continue;
    float distance = Vec2::Distance(at, body->position().xy());
    if (distance >= kReach) {
      Log::Debug(w->Collider2d ? Vec2::Distance(at, w->Collider2d->bounds().center.xy()) : distance,
                 " ", w->node()->name());
      continue;
    }
    Log::Debug("判断换装成功！！ ", garment.node()->name());
    DressLayers(garment, w->node());
    // Remembered before SetParent adds the new garment to the same children.
    Node* before =
        w->node()->childCount() ? w->node()->GetChild(w->node()->childCount() - 1) : nullptr;
    garment.SetParent(w->node());
    garment.SetActive(false);
    // The name test keeps an undressed wearer's ordinary last child in place.
    if (before && before != garment.node() &&
        before->name().find(rig::kGarment) != std::string::npos &&
        garment._type == ObjType::clothes) {
      // The old garment was hidden when it was put on, so it has to be shown again before it
      // drops.
      before->SetActive(true);
      if (w->Collider2d) Tweens::Move(before, w->Collider2d->bounds().min(), kDropSeconds);
      before->SetParent(nullptr);
      if (auto* old = before->GetComponent<OrderContrl>()) {
        old->ComesFrom(w->node());
        old->SetVessels(false);
      }
    }
    return true;
  }
  Log::Debug("换装失败", humanList.size());
  return false;
}

}  // namespace tt
