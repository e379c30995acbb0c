#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ObjData.h"
#include "core/ObjType.h"
#include "engine/scene/Component.h"

namespace tt {

class Collider2D;
template <class T>
class TypeBuilder;

/// The records part of every placeable object: its kind, its collider and where it was
/// left in each location, by slot name (the location root's name).
class ObjProperty : public Component {
 public:
  ObjType type = ObjType::human;
  Ref<Collider2D> Collider2d;
  std::map<std::string, ObjData> ObjDataDic;
  std::vector<StartParentData> StartData;

  /// Takes the collider out of the vessel registry and destroys the node.
  virtual void destroy();
  /// One record per authored start place, at that place's position.
  virtual void Init();
  virtual void _SetDate(const std::string& SN, bool IsSleep = false);
  /// The record for `SN`, or none.
  virtual std::optional<ObjData> RecordFor(const std::string& SN) const;
  virtual void _RemoveDate(const std::string& Sn);

  static void Bind(TypeBuilder<ObjProperty>& t);
};

}  // namespace tt
