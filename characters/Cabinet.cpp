/*
 * Opens and closes a wardrobe by counting clicks: an odd count is open, an even one closed. Start
 * caches the doors and the 2D colliders and applies the state for the current count, and each
 * click applies the next one. SetOpen switches the colliders first and the door pictures after
 * them.
 */
#include "characters/Cabinet.h"

#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace tt {

void Cabinet::Bind(TypeBuilder<Cabinet>& t) {
  t.Field("Doors", &Cabinet::Doors).Method("OnClick", &Cabinet::OnClick);
}
TT_REGISTER_COMPONENT(Cabinet);

namespace {
// Null when the child is not there or has no sprite renderer; SetOpen then leaves that door alone.
SpriteRenderer* DoorAt(Node* n, int i) {
  Node* door = i < n->childCount() ? n->GetChild(i) : nullptr;
  return door ? door->GetComponent<SpriteRenderer>() : nullptr;
}
}  // namespace

void Cabinet::Start() {
  Left = DoorAt(node(), 0);
  Right = DoorAt(node(), 1);
  for (auto* c : node()->GetComponentsInChildren<BoxCollider2D>(true)) box2des.emplace_back(c);
  // A wardrobe starts closed: what hangs inside cannot be touched before the first click.
  SetOpen(ClickCount % 2 == 1);
}

void Cabinet::OnClick() {
  ClickCount += 1;
  SetOpen(ClickCount % 2 == 1);
}

void Cabinet::SetOpen(bool open) {
  // Looked up anew each time, so things put inside later are covered too, unlike the 2D colliders
  // listed once in Start. The wardrobe's own collider is left as it is.
  for (auto* c : node()->GetComponentsInChildren<BoxCollider>(true))
    if (c->node() != node()) c->SetEnabled(open);
  for (const auto& c : box2des)
    if (c) c->SetEnabled(open);
  // The colliders are already switched by now; too few sprites only leave the pictures unchanged.
  if (Doors.size() < 4) {
    Log::Error(node()->name(), ": a wardrobe needs four door sprites");
    return;
  }
  if (Left) Left->sprite = Doors[open ? 0 : 2];
  if (Right) Right->sprite = Doors[open ? 1 : 3];
}

}  // namespace tt
