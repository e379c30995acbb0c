#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Node.h"

namespace tt {

/// One crop a bed can grow: its stages in growing order and its harvest set.
struct Seed {
  /// The name of the seed object or seed bag that sows it.
  std::string Key;
  std::vector<Ref<Armature>> Value;
  /// Carries the crop's `Flower` component.
  Ref<Node> Flower;

  static void Bind(TypeBuilder<Seed>& t);
};

/// The seed bags: their crops wait for water, then for fertiliser, and the bag itself
/// outlives the harvest.
bool IsBagCrop(const std::string& name);

}  // namespace tt
