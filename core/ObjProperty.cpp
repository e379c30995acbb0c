/*
 * Keeps one placement record per location name: Init seeds the records from StartData, _SetDate
 * overwrites one with the node's present state, and RecordFor returns a copy or nothing.
 */
#include "core/ObjProperty.h"

#include "core/ColliderController.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"

namespace tt {

void StartParentData::Bind(TypeBuilder<StartParentData>& t) {
  t.Field("StartParent", &StartParentData::StartParent).Field("Sn", &StartParentData::Sn);
}

void ObjProperty::Bind(TypeBuilder<ObjProperty>& t) {
  t.Field("StartData", &ObjProperty::StartData);
}

void ObjProperty::destroy() {
  // Unregistered before the node is destroyed, so AreaList does not keep a collider that is going
  // away.
  if (Collider2d) ColliderController::Remove(ColliderController::AreaList, Collider2d.get());
  Destroy(node());
}

void ObjProperty::Init() {
  for (const auto& start : StartData) {
    // Only the position comes from the start place, or the default Vec3 without one; rotation and
    // scale are the node's own. For a repeated Sn the later entry wins.
    Vec3 at = start.StartParent ? start.StartParent->position() : Vec3{};
    ObjDataDic.insert_or_assign(start.Sn, ObjData(start.StartParent, at, node()->eulerAngles(),
                                                  node()->localScale(), false));
  }
}

void ObjProperty::_SetDate(const std::string& SN, bool IsSleep) {
  Node* n = node();
  ObjDataDic.insert_or_assign(
      SN, ObjData(n->parent(), n->position(), n->eulerAngles(), n->localScale(), IsSleep));
}

std::optional<ObjData> ObjProperty::RecordFor(const std::string& SN) const {
  auto it = ObjDataDic.find(SN);
  if (it == ObjDataDic.end()) return std::nullopt;
  return it->second;
}

void ObjProperty::_RemoveDate(const std::string& Sn) { ObjDataDic.erase(Sn); }

}  // namespace tt
