/*
 * Gathers the sprite renderers of the direct children once, then an endless coroutine shifts the
 * pictures among them. Srs has to be filled before the chase starts, since its size is the modulus
 * in Show.
 */
#include "environment/ambient/Marquees.h"

#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace tt {

void Marquees::Bind(TypeBuilder<Marquees>& t) {
  t.Field("sprites", &Marquees::sprites).Field("time", &Marquees::time).Field("index", &Marquees::index);
}
TT_REGISTER_COMPONENT(Marquees);

void Marquees::Start() {
  Srs.clear();
  for (auto& child : node()->children())
    if (auto* sr = child->GetComponent<SpriteRenderer>()) Srs.push_back(sr);
  // Each light indexes the picture list by the number of lights.
  if (sprites.size() < Srs.size()) {
    Log::Error("Marquees ", node()->Path(), ": ", sprites.size(), " sprites for ", Srs.size(),
               " lights; the lights stay as they are");
    return;
  }
  StartCoroutine(Chase());
}

Routine Marquees::Chase() {
  while (true) {
    co_await WaitForSeconds(time);
    ++index;
    Show();
  }
}

void Marquees::Show() {
  const int n = static_cast<int>(Srs.size());
  // With 4 lights and index 1, light 3 takes picture (3 + 1) % 4 = 0. Without lights the loop body
  // is skipped, so n is no zero divisor.
  for (int i = 0; i < n; ++i)
    if (Srs[i]) Srs[i]->sprite = sprites[((i + index) % n + n) % n];
}

}  // namespace tt
