/*
 * Moves a character between the tray's row and a place, by drag or by the calls ToScene and
 * ToGrid. Being seated is held in the active state of the child yizi, which decides how
 * OnTouchDrag treats a touch. Each way in sets the parent, finds a slot with PlaceInRow and then
 * calls FitScroll::AddCharacter; each way out changes the parent and then calls MinusCharacter.
 * Records of spots are kept by the placeable part under the name of the character's root, so they
 * are written or removed before the parent changes.
 */
#include "scenes/tray/ScrollItem.h"

#include <cmath>

#include "characters/character.h"
#include "core/CommonUtil.h"
#include "core/Layers.h"
#include "core/ModelDrag.h"
#include "core/OrderContrl.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectData.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/camera/DragMoveCam.h"
#include "scenes/tray/FitScroll.h"

namespace tt {

void ScrollItem::Bind(TypeBuilder<ScrollItem>& t) {
  t.Field("OutEvent", &ScrollItem::OutEvent)
      .Method("OnTouchDrag", &ScrollItem::OnTouchDrag)
      .Method("ToScene", &ScrollItem::ToScene)
      .Method("ToGrid", &ScrollItem::ToGrid);
}
TT_REGISTER_COMPONENT(ScrollItem);

namespace {}  // namespace

void ScrollItem::Start() {
  Drag = GetComponent<ModelDrag>();
  order = GetComponent<OrderContrl>();
  dragMoveCam = GetComponent<DragMoveCam>();
  character = GetComponent<tt::character>();
  this_Coll = GetComponent<BoxCollider>();
  source = GetComponent<AudioSource>();
  // The scroll part may sit on the named node or above it; the row is the first child of whichever
  // node has it.
  if (Node* view = world()->Find("Scroll View")) {
    scroll = view->GetComponent<ScrollRect>();
    if (!scroll) scroll = view->GetComponentInParent<ScrollRect>();
  }
  if (scroll && scroll->node()->childCount() > 0) {
    Grid = scroll->node()->GetChild(0);
    GridRect = Grid;
    fitScroll = Grid->GetComponent<FitScroll>();
  }
  if (Node* drop = world()->Find("Renwubanshi_1")) {
    ScrollSR = drop->GetComponent<BoxCollider>();
    _Collider = drop->GetComponent<Collider>();
  }
  yz = node()->Find("yizi");
  if (!Drag || !order || !Grid)
    Log::Error("ScrollItem on ", node()->Path(), ": no drag, placeable part or tray row");
  if (Drag) {
    Drag->BeginEvent.AddListener(this, [this] {
      OnTouchDrag();
      startTouchPos = {Drag->TouchPOS.x, Drag->TouchPOS.y, 0};
    });
    Drag->DragEvent.AddListener(this, [this] { OnTouchDrag(); });
    Drag->OverEvent.AddListener(this, [this] { MouseUp(); });
  }
  // A character that starts out in the row needs a valid endPos, since FitScroll compares and
  // shifts these values and not the actual positions.
  if (RectData* r = node()->rect()) endPos = r->anchoredPosition();
}

// Without a yizi child a character never counts as seated, and its drags take the free branch.
bool ScrollItem::IsSeated() const { return yz && yz->activeSelf(); }

float ScrollItem::Width() const { return RectTransform::Size(*node()).x; }

void ScrollItem::SetLayerAll(int layer) {
  node()->SetLayer(layer);
  std::vector<Node*> parts;
  for (Node* n : CommonUtil::FindChild(node(), parts)) n->SetLayer(layer);
}

void ScrollItem::OnTouchDrag() {
  if (!Drag) return;
  touchPos = {Drag->TouchPOS.x, Drag->TouchPOS.y, 0};
  if (!IsSeated()) {
    Drag->Canmove = true;
    if (dragMoveCam) dragMoveCam->canMove = true;
    Drag->isClick = true;
    return;
  }
  if (dragMoveCam) dragMoveCam->canMove = false;
  Drag->isClick = false;
  if (order) order->SetEnabled(false);
  if (character) character->SetEnabled(false);
  // Set by an earlier drag event that was steep enough; this one does the actual leaving.
  if (Drag->Canmove) {
    LeaveTray();
    return;
  }
  float dx = touchPos.x - startTouchPos.x;
  float dy = touchPos.y - startTouchPos.y;
  // 45 degrees or steeper, upwards: the next drag event takes it out of the tray. Straight
  // up is the steepest of all (the slope alone would divide by zero).
  if (dx == 0) {
    if (dy > 0) Drag->Canmove = true;
    return;
  }
  // A drag of (2, 1) has slope 0.5 and stays in the tray. Both (1, 2) and (-1, 2) fall outside -1
  // to 1 and lift the character out, while (1, -2) is as steep but points down, so the sign of dy
  // rules it out.
  float slope = dy / dx;
  if (!(slope > -1 && slope < 1) && dy >= 0) Drag->Canmove = true;
}

void ScrollItem::LeaveTray() {
  if (order) order->SetNullParent();
  Drag->isClick = true;
  Drag->Canmove = true;
  // A row slide still running would go on setting the anchored position after the character has
  // left the row.
  tweener.Kill();
  node()->SetParent(nullptr, true);
  if (dragMoveCam) dragMoveCam->canMove = true;
  if (character) character->SetEnabled(true);
  // Comes after the parent change so that the refitted width leaves this character out. Its endPos
  // still holds the old slot, which tells the neighbours on which side of the gap they are.
  if (fitScroll) fitScroll->MinusCharacter(node());
  if (scroll) scroll->SetEnabled(false);
  // From here IsSeated is false, so the following drag events move the character freely.
  if (yz) yz->SetActive(false);
  OutEvent.Invoke();
  if (order) order->SetEnabled(true);
  if (character) character->SmileFace();
  if (source && !source->isPlaying()) source->Play();
}

bool ScrollItem::OverTray() const {
  if (ScrollSR && this_Coll &&
      OrderContrl::Intersects(ScrollSR->bounds(), this_Coll->bounds(), ScrollSR->node(), node()))
    return true;
  // A second test on plain axis-aligned bounds, for when the first finds no overlap or has no box
  // to test. Edges that just touch count as overlapping: 0 to 2 meets 2 to 3.
  if (!_Collider || !this_Coll) return false;
  Bounds a = _Collider->bounds(), b = this_Coll->bounds();
  Vec3 amin = a.min(), amax = a.max(), bmin = b.min(), bmax = b.max();
  return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y &&
         amin.z <= bmax.z && bmin.z <= amax.z;
}

void ScrollItem::MouseUp() {
  if (character) character->GeneralFace();
  // With no visible row there is nothing to drop onto, so the character stays where it was
  // released.
  if (!Grid || !Grid->activeInHierarchy()) {
    if (order) order->KillDotween();
    return;
  }
  Tweens::Scale(node(), Vec3::one(), 0.1f);
  if (scroll && world()->Get<Input>().touches().empty()) scroll->SetEnabled(true);
  // A release inside the row must not seat the character again, as AddCharacter would push its
  // neighbours apart a second time.
  if (OverTray() && node()->parent() != Grid.get() && !IsSeated()) {
    // The root is still that of the place here; after SetParent its name would be that of the
    // tray's root.
    if (order) order->_RemoveDate(node()->root()->name());
    Drag->Canmove = false;
    if (yz) yz->SetActive(true);
    if (order) order->SetEnabled(false);
    node()->SetParent(Grid.get(), true);
    PlaceInRow();
    if (this_Coll) this_Coll->size.z = 1;
    SetLayerAll(layers::kCarried);
    Log::Debug("输出一下");
    tweener.Kill();
    if (fitScroll) fitScroll->AddCharacter(node());
  }
  if (scroll) scroll->SetEnabled(true);
}

void ScrollItem::PlaceInRow() {
  PlaceAlongRow();
  // In front of the tray's picture, whichever way the character came back: a character
  // seated by the switcher keeps the depth it had in the place otherwise, behind the tray.
  Vec3 p = node()->localPosition();
  node()->SetLocalPosition({p.x, p.y, -1});
}

void ScrollItem::PlaceAlongRow() {
  Node* row = Grid.get();
  int n = row->childCount();
  RectData& rect = node()->AddRect();
  // The character is already a child of the row, so a count of one means it is alone.
  if (n <= 1) {
    float height = RectTransform::Size(*GridRect).y;
    Vec3 local{0, -(height * 0.5f) - 0.4f, 0};
    // Keep the anchored position in step: it is the local position less the anchor point.
    Vec2 anchorPoint = RectTransform::LayoutLocalPosition(*node()).xy() - rect.anchoredPosition();
    node()->SetLocalPosition(local);
    endPos = local.xy() - anchorPoint;
    rect.SetAnchoredPosition(endPos);
    return;
  }
  ScrollItem* neighbour = nullptr;
  // Takes the newly added character to be the last child, which makes n - 2 the last of the
  // others.
  Node* last = row->GetChild(n - 2);
  if (node()->position().x > last->position().x) {
    neighbour = last->GetComponent<ScrollItem>();
    node()->SetAsLastSibling();
    // Half the neighbour's width is enough here, because AddCharacter then moves the others by
    // half of this one's. With both 200 wide and the neighbour at 100, this one goes to 200 and
    // the neighbour slides to 0, leaving them 200 apart.
    if (neighbour) endPos = {neighbour->endPos.x + neighbour->Width() * 0.5f, neighbour->endPos.y};
  } else {
    for (int i = 0; i < n; ++i) {
      Node* c = row->GetChild(i);
      if (c == node() || c->position().x < node()->position().x) continue;
      neighbour = c->GetComponent<ScrollItem>();
      // Taking index i puts the character just before the first one that is not to its left; an
      // equal x also counts, so the newcomer goes in front.
      node()->SetSiblingIndex(i);
      if (neighbour)
        endPos = {neighbour->endPos.x - neighbour->Width() * 0.5f, neighbour->endPos.y};
      break;
    }
  }
  RectTransform::SetAnchoredPosition(*node(), endPos);
}

void ScrollItem::ToScene(const std::string& Sn) {
  if (!order) return;
  auto d = order->RecordFor(Sn);
  // No spot saved in this place: the character stays where it is, with nothing changed.
  if (!d) return;
  tweener.Kill();
  order->SetEnabled(true);
  if (Drag) Drag->Canmove = true;
  node()->SetParent(d->Parent.get(), true);
  if (d->IsSleep && character) character->Sleep();
  SetLayerAll(layers::kWorld);
  // The pose is applied after the parent is set, because a local scale is relative to the parent.
  node()->SetPosition(d->Position);
  node()->SetEulerAngles(d->eulerAngles);
  node()->SetLocalScale(d->LacalScale);
  if (dragMoveCam) dragMoveCam->canMove = true;
  if (character) character->SetEnabled(true);
  if (fitScroll) fitScroll->MinusCharacter(node());
  if (yz) yz->SetActive(false);
  OutEvent.Invoke();
}

void ScrollItem::ToGrid() {
  if (!order || !Grid) return;
  if (node()->parent() == Grid.get()) {
    order->_RemoveDate(node()->root()->name());
    Log::Debug("删除了在该场景的数据");
    return;
  }
  // Back may be tapped while another finger still carries it: the tray takes it from that
  // finger and seats it at rest, as a release would have left it.
  if (Drag) Drag->Drop();
  order->SetSortingOrder(0);
  SetLayerAll(layers::kCarried);
  // Saved before the lines below wake the character, reset its rotation and move it under the
  // tray, so that ToScene can restore the spot and the sleep.
  order->_SetDate(node()->root()->name(), character && character->isSleep);
  if (character) character->_Awake();
  node()->SetEulerAngles(Vec3::zero());
  if (Drag) Drag->Canmove = false;
  if (yz) yz->SetActive(true);
  order->SetEnabled(false);
  node()->SetParent(Grid.get(), true);
  // Needs the new parent in place, and must run before AddCharacter, which reads the endPos chosen
  // here.
  PlaceInRow();
  if (this_Coll) this_Coll->size.z = 1;
  tweener.Kill();
  if (fitScroll) fitScroll->AddCharacter(node());
}

}  // namespace tt
