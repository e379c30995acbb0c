/*
 * Turns an armature JSON file into ArmatureData and registers that loader for the asset kind.
 * LoadArmatureFile walks slots, then animations with their bone and slot tracks, through a small
 * Reader that skips absent keys and keeps the context's path in step with the value being read. A
 * bad entry is reported through the context and reading continues, so a file that parses gives
 * data even when parts of it are wrong.
 */
#include "engine/render/ArmatureFile.h"

#include "engine/anim/AnimationData.h"
#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/AssetFile.h"
#include "engine/reflection/FieldCodecs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

struct Reader {
  ReadContext& cx;

  // An absent key counts as an empty list and is no error. Each Push has its Pop on every path,
  // including the wrong-type one, or later errors would name the wrong place.
  template <class F>
  void Each(const Json& j, const char* key, F&& f) {
    auto it = j.find(key);
    if (it == j.end()) return;
    cx.Push(key);
    if (!it->is_array())
      cx.Error("expected a list, got " + codec::JsonKind(*it));
    else
      for (size_t i = 0; i < it->size(); ++i) {
        cx.Push(i);
        f((*it)[i]);
        cx.Pop();
      }
    cx.Pop();
  }

  // When the key is absent, out keeps what it had, so the defaults in the data structs hold.
  template <class T>
  void Value(const Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    cx.Push(key);
    Codec<T>::Read(*it, out, cx);
    cx.Pop();
  }

  // A key is [time, value] or [time, value, "Step"].
  template <class T>
  void Keys(const Json& j, const char* key, std::vector<Keyframe<T>>& out) {
    Each(j, key, [&](const Json& k) {
      // The shape is checked before any indexing: [0.5, 3] and [0.5, 3, "Step"] pass, while [0.5]
      // and ["a", 3] are reported and dropped.
      if (!k.is_array() || k.size() < 2 || k.size() > 3 || !k[0].is_number()) {
        cx.Error("a key is [time, value] or [time, value, \"Step\"]");
        return;
      }
      Keyframe<T> frame;
      frame.time = k[0].get<float>();
      cx.Push(size_t{1});
      Codec<T>::Read(k[1], frame.value, cx);
      cx.Pop();
      if (k.size() == 3) {
        // An unknown curve name is reported, but the key is still kept with Keyframe's default
        // curve.
        if (k[2] == "Step")
          frame.curve = TweenCurve::Step;
        else if (k[2] != "Linear")
          cx.Error("a key's curve is \"Linear\" or \"Step\"");
      }
      // Compared with the last key kept, so the list stays sorted: of the times 0, 0.5, 0.3, 0.5
      // the third is dropped and the repeated 0.5 is accepted.
      if (!out.empty() && frame.time < out.back().time)
        cx.Error("keys must be in time order");
      else
        out.push_back(std::move(frame));
    });
  }
};

}  // namespace

std::shared_ptr<ArmatureData> LoadArmatureFile(const AssetFile& file, AssetDatabase& assets) {
  ParseError err;
  auto json = LoadContentFile(file.path, &err);
  if (!json) {
    // An armature is one asset among many: the run goes on without its animations.
    Log::Error("armature file does not parse, its animations are left out: ", err.ToString());
    return nullptr;
  }
  // Reading needs no nodes; the world only carries the context.
  World scratch;
  ReadContext cx(scratch, &assets);
  auto scope = std::make_shared<PathScope>();
  scope->file = file.path.string();
  cx.Resume(scope, "");
  Reader r{cx};
  auto data = std::make_shared<ArmatureData>();
  // The asset's name is the fallback; a "name" in the file replaces it below.
  data->name = file.name;
  const Json& j = *json;
  // Unlike a parse failure, this gives an armature with only its name, not null.
  if (!j.is_object()) {
    cx.Error("an armature file is an object with \"slots\" and \"animations\"");
    return data;
  }
  r.Value(j, "name", data->name);
  r.Each(j, "slots", [&](const Json& s) {
    SlotData slot;
    r.Value(s, "name", slot.name);
    r.Value(s, "node", slot.node);
    r.Value(s, "displays", slot.displays);
    r.Value(s, "displayIndex", slot.displayIndex);
    r.Value(s, "color", slot.color);
    data->slots.push_back(std::move(slot));
  });
  r.Each(j, "animations", [&](const Json& a) {
    AnimationData anim;
    r.Value(a, "name", anim.name);
    r.Value(a, "duration", anim.duration);
    r.Value(a, "playTimes", anim.playTimes);
    r.Each(a, "bones", [&](const Json& b) {
      BoneTrack track;
      r.Value(b, "bone", track.bone);
      r.Keys(b, "position", track.position);
      r.Keys(b, "rotation", track.rotation);
      r.Keys(b, "scale", track.scale);
      anim.bones.push_back(std::move(track));
    });
    r.Each(a, "slots", [&](const Json& s) {
      SlotTrack track;
      r.Value(s, "slot", track.slot);
      r.Keys(s, "color", track.color);
      r.Keys(s, "displayIndex", track.displayIndex);
      anim.slots.push_back(std::move(track));
    });
    data->animations.push_back(std::move(anim));
  });
  return data;
}

namespace {

void AddArmatureKind(AssetDatabase& db) {
  db.RegisterKind<ArmatureData>("armature", {"anim/"}, {".json"});
  // The loader holds db by reference, so db must outlive every call to it.
  db.SetLoader<ArmatureData>([&db](const AssetFile& f) { return LoadArmatureFile(f, db); });
}

}  // namespace

TT_REGISTER_ASSET_KIND(armature, AddArmatureKind);

}  // namespace tt
