/*
 * Plays one effect node shared by a whole world, looked up through a per-world cache so that
 * repeated calls rarely search, and does nothing when the node or its particle system is absent.
 */
#include "core/SharedSparkle.h"

#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

constexpr const char* kSparkleName = "eat";

struct SparkleCache : WorldService {
  explicit SparkleCache(World&) {}
  Ref<Node> node;
  Ref<Node> reported;  // the node last logged for lacking a particle system
};

}  // namespace

Node* FindSharedSparkle(World& w) {
  auto& cache = w.Get<SparkleCache>();
  Node* n = cache.node.get();
  // A cached node that was renamed or deactivated is dropped and searched for again. A failed
  // search caches null, so the next call searches once more.
  if (n && n->name() == kSparkleName && n->activeInHierarchy()) return n;
  n = w.Find(kSparkleName);
  cache.node = n;
  if (n && !n->GetComponent<ParticleSystem>() && cache.reported.get() != n) {
    Log::Error("the shared sparkle \"", n->Path(),
               "\" has no ParticleSystem: nothing sparkles where things are eaten, put on "
               "or made");
    cache.reported = n;
  }
  return n;
}

ParticleSystem* SharedSparkleSystem(World& w) {
  Node* n = FindSharedSparkle(w);
  return n ? n->GetComponent<ParticleSystem>() : nullptr;
}

void PlaySharedSparkle(World& w, Vec3 at) {
  ParticleSystem* system = SharedSparkleSystem(w);
  if (!system) return;
  system->node()->SetPosition(at);
  system->Play();
}

}  // namespace tt
