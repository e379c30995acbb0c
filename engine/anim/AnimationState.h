#pragma once
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/base/Color.h"
#include "engine/base/Vec3.h"

namespace tt {

/// One run of an animation on an armature, shared with whoever started it. It outlives
/// its armature: a stopped, replaced or orphaned state simply reads as not playing.
class AnimationState {
 public:
  /// Passes to play; 0 loops forever. Read at every step, so it may be changed while the
  /// state runs: set to currentPlayTimes() + 1 (or lower) the state ends after the
  /// current pass; set to 0 it loops on. A completed state stays completed.
  int playTimes = 1;

  const std::string& name() const { return data_->name; }
  bool isPlaying() const { return playing_; }
  bool isCompleted() const { return completed_; }
  /// Whole passes done: 0 in the first, playTimes once completed.
  int currentPlayTimes() const { return passes_; }
  /// Seconds into the current pass (the duration once completed).
  float currentTime() const;
  float totalTime() const { return data_->duration; }

  /// Where the play head is: pass number and seconds into it. A completed state sits at
  /// the end of its last pass.
  struct Position {
    int pass;
    float time;
  };
  Position position() const;

 private:
  friend class Animation;
  friend class Armature;

  AnimationState(std::shared_ptr<const ArmatureData> armature, const AnimationData& data, int times,
                 float fadeTime);

  struct Advanced {
    int loops = 0;
    bool completed = false;
  };
  Advanced Advance(float dt);
  /// Blend weight of this state over the pose it faded in from.
  float fadeWeight() const;

  std::shared_ptr<const ArmatureData> armature_;  // keeps data_ alive
  const AnimationData* data_;
  double time_ = 0;
  int passes_ = 0;
  bool playing_ = true;
  bool completed_ = false;
  float fadeTime_ = 0;
  float fadeElapsed_ = 0;

  // The pose the state fades in from, one entry per track of its animation.
  struct BonePose {
    Vec3 position;
    float rotation = 0;
    Vec3 scale;
  };
  std::vector<BonePose> fadeFromBones_;
  std::vector<Color> fadeFromColors_;
  // The display index this state last wrote per slot track; keys equal to it are skipped.
  std::vector<int> lastDisplay_;
  static constexpr int kNoDisplayWritten = INT_MIN;
};

}  // namespace tt
