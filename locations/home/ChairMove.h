#pragma once
#include "core/TouchFrame.h"
#include "engine/reflection/BindFwd.h"

namespace tt {

class AudioSource;

/// A chair a finger slides sideways between two x limits.
class ChairMove : public TouchFrame {
 public:
  static void Bind(TypeBuilder<ChairMove>& t);
  /// Free until a finger takes the chair: the mouse is finger 0, so starting at 0 would
  /// let any mouse drag move it.
  int fingerId = kFreeFinger;
  float MinValue = 2, MaxValue = 8;
  Ref<AudioSource> Source;

 protected:
  void Update() override;

 private:
  /// Frees the chair for the next finger (a cancelled one lets go as an ended one does).
  void LetGo();
};

}  // namespace tt
