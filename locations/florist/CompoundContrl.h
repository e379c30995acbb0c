#pragma once
#include <map>
#include <vector>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class FloristOtherEvents;
class ModelDrag;
class OrderContrl;
class SpriteRenderer;

enum class CompoundType {
  flower_1 = 0,
  flower_2 = 1,
  flower_3 = 2,
  bouquet_1 = 3,
  bouquet_2 = 4,
  bouquet_3 = 5
};
void BindEnum(EnumBuilder<CompoundType>& e);

/// A flower or a bouquet. A flower released onto a flower of another kind ties the two
/// into a bouquet; the partner travels hidden inside it.
class CompoundContrl : public Component {
 public:
  CompoundType _CompoundType = CompoundType::flower_1;
  /// The kinds each flower kind combines with; bouquets have no entry.
  std::map<CompoundType, std::vector<CompoundType>> CompoundDic;
  std::vector<Ref<CompoundContrl>> compounds;
  Ref<ModelDrag> Drag;
  Ref<OrderContrl> order;
  Ref<SpriteRenderer> Sr;
  Ref<FloristOtherEvents> floristOtherEvents;

  /// Runs on release: always the sound, a bouquet when a partner lies close enough.
  void Compound();
  /// The first flower within reach that combines with this one, or none.
  CompoundContrl* CanCompound();

  static void Bind(TypeBuilder<CompoundContrl>& t);

 protected:
  void Start() override;
};

}  // namespace tt
