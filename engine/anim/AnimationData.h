#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec3.h"

namespace tt {

struct Sprite;

/// How a keyframe's value moves on to the next keyframe's value.
enum class TweenCurve { Linear, Step };

template <class T>
struct Keyframe {
  float time = 0;  ///< seconds from the start of a pass; a track's keys are in time order
  T value{};
  TweenCurve curve = TweenCurve::Linear;
};

/// Local transform of one bone (a node below the armature, found by name) over a pass.
/// An empty key list leaves that property to code.
struct BoneTrack {
  std::string bone;
  std::vector<Keyframe<Vec3>> position;
  std::vector<Keyframe<float>> rotation;  ///< degrees about the view axis
  std::vector<Keyframe<Vec3>> scale;
};

struct SlotTrack {
  std::string slot;
  std::vector<Keyframe<Color>> color;
  /// Always stepped; see Armature for when a key is written.
  std::vector<Keyframe<int>> displayIndex;
};

struct AnimationData {
  std::string name;
  float duration = 0;  ///< seconds per pass
  int playTimes = 1;   ///< passes when played with -1; 0 loops forever
  std::vector<BoneTrack> bones;
  std::vector<SlotTrack> slots;
};

/// A slot shows one of its displays on a node below the armature.
struct SlotData {
  std::string name;
  /// Name of the node that shows the slot; empty means the node named like the slot.
  std::string node;
  std::vector<std::shared_ptr<Sprite>> displays;
  int displayIndex = 0;  ///< -1 (or out of range) shows nothing
  Color color;
};

struct ArmatureData {
  std::string name;
  std::vector<SlotData> slots;
  std::vector<AnimationData> animations;

  const AnimationData* FindAnimation(std::string_view animation) const {
    for (auto& a : animations)
      if (a.name == animation) return &a;
    return nullptr;
  }
};

}  // namespace tt
