#pragma once
#include "core/Container.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

/// A vessel a hen lays in, one egg at a time. The barn's hen house builds on it; a plain
/// nest takes in whatever its container settings allow.
class Nest : public Container {
 public:
  static void Bind(TypeBuilder<Nest>& t);
  /// An egg laid here has not been picked up yet.
  bool haveEgg = false;
};

}  // namespace tt
