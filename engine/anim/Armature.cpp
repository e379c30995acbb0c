/*
 * Plays keyframed animations on the nodes below the armature: bone tracks move them, slot tracks
 * set tint and display. StartState stops the running state, makes a new one and writes its first
 * pose; Step then advances it, writes the pose, then the display keys passed, and last fires the
 * events. Slots and cached bones belong to one data object, and EnsureBuilt drops both when data
 * points to another. Poses are sampled at the current time, while displays depend on the stretch
 * of time covered, so Step keeps the position from before the advance.
 */
#include "engine/anim/Armature.h"

#include "engine/anim/ArmatureSystem.h"
#include "engine/anim/Keyframes.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

// Takes the first match in walk order and skips the root itself; of two nodes sharing a name the
// later one is not reached.
Node* FindDescendant(Node* root, std::string_view name) {
  Node* found = nullptr;
  root->Walk([&](Node* n) {
    if (found) return false;
    if (n != root && n->name() == name) found = n;
    return !found;
  });
  return found;
}

// Only reports: playback goes on with the keys as they are, though SampleKeys searches by halves
// and needs them sorted. Equal times count as in order.
void CheckKeyOrder(const ArmatureData& data, const Node* where) {
  auto complain = [&](const AnimationData& a, const std::string& track) {
    Log::Error("Armature ", where->Path(), ": keys of \"", track, "\" in animation \"", a.name,
               "\" are not in time order");
  };
  for (auto& a : data.animations) {
    for (auto& b : a.bones)
      if (!KeysInOrder(b.position) || !KeysInOrder(b.rotation) || !KeysInOrder(b.scale))
        complain(a, b.bone);
    for (auto& s : a.slots)
      if (!KeysInOrder(s.color) || !KeysInOrder(s.displayIndex)) complain(a, s.slot);
  }
}

}  // namespace

void Armature::Awake() {
  world()->Get<ArmatureSystem>().Add(this);
  EnsureBuilt();
}

void Armature::Start() {
  if (!animationName.empty() && !animation.lastState()) animation.Play(animationName);
}

void Armature::OnDestroy() {
  if (animation.state_) animation.state_->playing_ = false;
}

void Armature::EnsureBuilt() {
  // Compares the pointer, not the contents: editing the same data object rebuilds nothing. A
  // rebuild invalidates Slot pointers handed out by GetSlot.
  if (built_ == data) return;
  built_ = data;
  slots_.clear();
  bones_.clear();
  if (!data) return;
  CheckKeyOrder(*data, node());
  slots_.reserve(data->slots.size());
  for (auto& s : data->slots) {
    const std::string& nodeName = s.node.empty() ? s.name : s.node;
    Node* n = FindDescendant(node(), nodeName);
    if (!n)
      Log::Error("Armature ", node()->Path(), ": slot \"", s.name, "\" has no node \"", nodeName,
                 "\"");
    slots_.emplace_back(s.name, n, s.displays, s.displayIndex, s.color);
  }
}

Slot* Armature::GetSlot(std::string_view name) {
  EnsureBuilt();
  for (auto& s : slots_)
    if (s.name() == name) return &s;
  return nullptr;
}

Node* Armature::GetBone(std::string_view name) {
  auto it = bones_.find(std::string(name));
  if (it == bones_.end()) {
    Node* n = FindDescendant(node(), name);
    if (!n) Log::Error("Armature ", node()->Path(), ": no bone \"", name, "\"");
    // A miss is cached as null too, so the error is logged once and not every frame; a node given
    // that name later is found only after a rebuild.
    it = bones_.emplace(std::string(name), Ref<Node>(n)).first;
  }
  return it->second.get();
}

std::shared_ptr<AnimationState> Armature::StartState(std::string_view name, int playTimes,
                                                     float fadeTime) {
  EnsureBuilt();
  const AnimationData* anim = data ? data->FindAnimation(name) : nullptr;
  if (!anim) {
    // Without data the armature file itself was reported when it failed to load.
    if (data)
      Log::Error("Armature ", node()->Path(), ": no animation \"", name, "\"");
    else
      Log::Debug("Armature ", node()->Path(), " has no data to play \"", name, "\"");
    return nullptr;
  }
  // A negative request takes the animation's own count, and a negative own count becomes one pass:
  // -1 on an animation with 0 loops forever.
  const int times = playTimes >= 0 ? playTimes : (anim->playTimes >= 0 ? anim->playTimes : 1);
  if (animation.state_) animation.state_->playing_ = false;
  std::shared_ptr<AnimationState> s(new AnimationState(data, *anim, times, fadeTime));
  // Must come before the two writes below, which would overwrite the pose to fade from.
  if (fadeTime > 0) SnapshotFadeFrom(*s);
  animation.state_ = s;
  // Step leaves out the moment it starts from, so keys at time 0 have to be written here.
  WriteDisplayKeys(*s, {0, 0}, {0, 0}, true);
  ApplyPose(*s);
  return s;
}

void Armature::SnapshotFadeFrom(AnimationState& s) {
  for (auto& track : s.data_->bones) {
    AnimationState::BonePose pose;
    if (Node* b = GetBone(track.bone)) {
      pose.position = b->localPosition();
      pose.rotation = b->localEulerAngles().z;
      pose.scale = b->localScale();
    }
    // Pushed even for a missing bone, to keep entry i matched to track i in ApplyPose.
    s.fadeFromBones_.push_back(pose);
  }
  for (auto& track : s.data_->slots) {
    Slot* slot = GetSlot(track.slot);
    s.fadeFromColors_.push_back(slot ? slot->color() : Color());
  }
}

void Armature::ApplyPose(const AnimationState& s) {
  const float t = s.currentTime();
  const float w = s.fadeWeight();
  const bool fading = w < 1 && !s.fadeFromBones_.empty();
  for (size_t i = 0; i < s.data_->bones.size(); ++i) {
    const BoneTrack& track = s.data_->bones[i];
    Node* bone = GetBone(track.bone);
    if (!bone) continue;
    if (!track.position.empty()) {
      Vec3 p = SampleKeys(track.position, t);
      bone->SetLocalPosition(fading ? Vec3::Lerp(s.fadeFromBones_[i].position, p, w) : p);
    }
    if (!track.rotation.empty()) {
      float z = SampleKeys(track.rotation, t);
      if (fading) {
        float from = s.fadeFromBones_[i].rotation;
        // Turns the short way round: from 350 to 10 degrees the difference is 20, so half weight
        // gives 360, where a plain blend would give 180.
        z = from + DeltaAngle(from, z) * w;
      }
      Vec3 e = bone->localEulerAngles();
      bone->SetLocalEulerAngles({e.x, e.y, z});
    }
    if (!track.scale.empty()) {
      Vec3 sc = SampleKeys(track.scale, t);
      bone->SetLocalScale(fading ? Vec3::Lerp(s.fadeFromBones_[i].scale, sc, w) : sc);
    }
  }
  const bool fadingColors = w < 1 && !s.fadeFromColors_.empty();
  for (size_t i = 0; i < s.data_->slots.size(); ++i) {
    const SlotTrack& track = s.data_->slots[i];
    Slot* slot = track.color.empty() ? nullptr : GetSlot(track.slot);
    if (!slot) continue;
    Color c = SampleKeys(track.color, t);
    slot->SetColor(fadingColors ? Color::Lerp(s.fadeFromColors_[i], c, w) : c);
  }
}

// Writes the display keys between two play head positions. With a duration of 1, going from pass 0
// at 0.9 to pass 2 at 0.2 covers 0.9 to 1, then one whole pass, then 0 to 0.2.
void Armature::WriteDisplayKeys(AnimationState& s, AnimationState::Position from,
                                AnimationState::Position to, bool includeFrom) {
  const float d = s.data_->duration;
  for (size_t i = 0; i < s.data_->slots.size(); ++i) {
    const auto& keys = s.data_->slots[i].displayIndex;
    Slot* slot = keys.empty() ? nullptr : GetSlot(s.data_->slots[i].slot);
    if (!slot) continue;
    auto reach = [&](float a, float b, bool withA) {
      for (auto& k : keys) {
        // The start is normally excluded and the end included, so a key lying exactly where two
        // steps meet is written once.
        if ((withA ? k.time < a : k.time <= a) || k.time > b) continue;
        if (k.value == s.lastDisplay_[i]) continue;
        s.lastDisplay_[i] = k.value;
        slot->SetDisplayIndex(k.value);
      }
    };
    if (from.pass == to.pass) {
      reach(from.time, to.time, includeFrom);
    } else {
      reach(from.time, d, includeFrom);
      // One sweep stands for any number of skipped passes, since repeating it would end on the
      // same display.
      if (to.pass - from.pass > 1) reach(0, d, true);
      reach(0, to.time, true);
    }
  }
}

void Armature::Step(float dt) {
  EnsureBuilt();
  // The copy keeps this state alive when a listener below starts another animation and replaces
  // it.
  std::shared_ptr<AnimationState> s = animation.state_;
  if (!s || !s->playing_) return;
  const AnimationState::Position from = s->position();
  const AnimationState::Advanced r = s->Advance(dt);
  ApplyPose(*s);
  WriteDisplayKeys(*s, from, s->position(), false);
  // The count was fixed by Advance: a looping 1 second animation stepped by 2.5 seconds fires
  // twice, and both calls already read two passes done.
  for (int i = 0; i < r.loops; ++i) onLoopComplete.Invoke(*s);
  if (r.completed) onComplete.Invoke(*s);
}

void Armature::Bind(TypeBuilder<Armature>& t) {
  t.Field("data", &Armature::data)
      .Field("animationName", &Armature::animationName)
      .Field("onLoopComplete", &Armature::onLoopComplete)
      .Field("onComplete", &Armature::onComplete)
      .State([](const Armature& a, Json& out) {
        const auto& state = a.animation.lastState();
        out["animation"] = state ? Json(state->name()) : Json(nullptr);
        out["isPlaying"] = a.animation.isPlaying();
        if (!state) return;
        out["isCompleted"] = state->isCompleted();
        out["playTimes"] = state->playTimes;
        out["currentPlayTimes"] = state->currentPlayTimes();
        out["currentTime"] = state->currentTime();
      });
}

TT_REGISTER_COMPONENT(Armature);

}  // namespace tt
