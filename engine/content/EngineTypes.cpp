/*
 * Tells the reflection layer which component types and asset kinds the engine itself supplies.
 * RegisterEngineTypes ties each component class to a name, while RegisterEngineAssetKinds gives a
 * database the folders, file extensions and loaders for sprites, armatures and audio clips. The
 * loaders are handed over as callbacks that take an AssetFile.
 */
#include "engine/content/EngineTypes.h"

#include "engine/anim/Armature.h"
#include "engine/content/ArmatureFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteFile.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tt {

// The string is what a component's "type" in content is looked up by, so renaming one breaks
// content that uses the old name.
void RegisterEngineTypes() {
  RegisterComponent<Camera>("Camera");
  RegisterComponent<SpriteRenderer>("SpriteRenderer");
  RegisterComponent<SortingGroup>("SortingGroup");
  RegisterComponent<SpriteMask>("SpriteMask");
  RegisterComponent<ParticleSystem>("ParticleSystem");
  RegisterComponent<BoxCollider>("BoxCollider");
  RegisterComponent<BoxCollider2D>("BoxCollider2D");
  RegisterComponent<PolygonCollider2D>("PolygonCollider2D");
  RegisterComponent<Rigidbody2D>("Rigidbody2D");
  RegisterComponent<WheelJoint2D>("WheelJoint2D");
  RegisterComponent<Armature>("Armature");
  RegisterComponent<AudioSource>("AudioSource");
  RegisterComponent<TweenAnimation>("TweenAnimation");
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<Image>("Image");
  RegisterComponent<Text>("Text");
  RegisterComponent<Slider>("Slider");
  RegisterComponent<ScrollRect>("ScrollRect");
}

namespace {

// How long the stand-in for a missing clip lasts; it only has to keep the numbering.
constexpr float kSilentClipSeconds = 0.1f;

// Starts from a centred pivot and 100 pixels per unit and lets the metadata replace each one
// separately, so a bad pivot does not discard a good scale.
std::shared_ptr<Sprite> LoadSprite(const AssetFile& f) {
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  if (f.meta.is_object()) {
    auto p = f.meta.find("pivot");
    // Both entries must be numbers, because get<float> would throw on a string: [0.5, "top"] keeps
    // the default pivot.
    if (p != f.meta.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() &&
        (*p)[1].is_number())
      pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
    auto ppu = f.meta.find("pixelsPerUnit");
    // Zero and negative values are ignored, which keeps 100.
    if (ppu != f.meta.end() && ppu->is_number() && ppu->get<float>() > 0)
      pixelsPerUnit = ppu->get<float>();
  }
  auto sprite = LoadSpriteFile(f.path.string(), pivot, pixelsPerUnit);
  // A failed load passes through as null, with no sprite to name.
  if (sprite) sprite->name = f.name;
  return sprite;
}

}  // namespace

void RegisterEngineAssetKinds(AssetDatabase& db) {
  db.RegisterKind<Sprite>("sprite", {"art/"}, {".svg", ".png"});
  db.SetLoader<Sprite>(LoadSprite);
  db.RegisterKind<ArmatureData>("armature", {"anim/"}, {".json"});
  // The loader keeps a reference to db for LoadArmatureFile, so it must not outlive the database.
  db.SetLoader<ArmatureData>([&db](const AssetFile& f) { return LoadArmatureFile(f, db); });
  db.RegisterKind<AudioClip>("audio clip", {"Sound/=sound/generated/", "sound/generated/"},
                             {".wav", ".ogg"});
  db.SetLoader<AudioClip>([](const AssetFile& f) { return AudioClip::Load(f.path.string(), f.name); });
  db.SetStandIn<AudioClip>(
      [](const std::string& name) { return AudioClip::CreateSilent(name, kSilentClipSeconds); });
}

}  // namespace tt
