#pragma once
#include "core/Container.h"

namespace tt {

class AudioSource;

/// A bin: leftovers (food, seeds, broken eggs) are used up, anything else goes back to
/// where it was made.
class Container_Ash_bin : public Container {
 public:
  Ref<AudioSource> Source;

  void ComeIn(Node* LastParent, OrderContrl* orderContrl) override;

 protected:
  void Start() override;

 private:
  void Dispose(OrderContrl& o);
  void Sparkle(Vec3 at);
};

}  // namespace tt
