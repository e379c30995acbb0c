/*
 * Copies prefabs and live nodes by way of SceneBuilder. A prefab is built from its file, while a
 * live node is first dumped to JSON and then rebuilt from that tree, with its outside references
 * carried across separately. In both cases a BuildScope encloses the work, the copy is named and
 * placed, and Finish resolves references last.
 */
#include "engine/content/Instantiate.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/content/Prefab.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/SceneDump.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

struct Placement {
  Vec3 position;
  Quat rotation;
};

void Place(Node& copy, const std::optional<Placement>& at) {
  copy.SetName(copy.name() + "(Clone)");
  // Without a placement the copy keeps what the builder read.
  if (!at) return;
  copy.SetPosition(at->position);
  copy.SetRotation(at->rotation);
}

Node* FromPrefab(const Prefab& prefab, const std::optional<Placement>& at, Node* parent) {
  World* world = parent ? parent->world() : World::Current();
  if (!world) {
    Log::Error("Instantiate: no world to make \"", prefab.name, "\" in");
    return nullptr;
  }
  World::BuildScope scope(*world);
  SceneBuilder builder(*world, AssetDatabase::Current());
  Node* copy = builder.BuildPrefab(prefab, parent);
  if (copy) Place(*copy, at);
  builder.Finish();
  return copy;
}

Node* FromNode(Node& original, const std::optional<Placement>& at, Node* parent) {
  World& world = *original.world();
  WriteContext out(world, AssetDatabase::Current());
  out.root = &original;
  out.copying = true;
  Json tree = DumpNode(original, out);
  World::BuildScope scope(world);
  SceneBuilder builder(world, AssetDatabase::Current());
  // References that leave the copied tree travel in these lists, so the builder needs them before
  // BuildTree reads the JSON.
  builder.context().externalObjects = std::move(out.externalObjects);
  builder.context().externalAssets = std::move(out.externalAssets);
  Node* copy = builder.BuildTree(tree, "copy of " + original.Path(), parent);
  if (copy) {
    // A root copy stands where the original stands in the world.
    std::optional<Placement> place = at;
    // The dumped placement is local to the original's parent. A child at local x 1 below an
    // unrotated, unscaled parent at x 5 has to be copied to x 6 once that parent is gone.
    if (!place && !parent) place = Placement{original.position(), original.rotation()};
    Place(*copy, place);
    // Placement carries no scale, so the world scale is set here; a copy with an explicit
    // placement keeps the dumped local scale.
    if (!parent && !at) copy->SetLocalScale(original.lossyScale());
  }
  builder.Finish();
  return copy;
}

}  // namespace

Node* Instantiate(const Prefab& prefab, Node* parent) { return FromPrefab(prefab, std::nullopt, parent); }

Node* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Node* parent) {
  return FromPrefab(prefab, Placement{position, rotation}, parent);
}

Node* Instantiate(Node& original, Node* parent) { return FromNode(original, std::nullopt, parent); }

Node* Instantiate(Node& original, Vec3 position, Quat rotation, Node* parent) {
  return FromNode(original, Placement{position, rotation}, parent);
}

}  // namespace tt
