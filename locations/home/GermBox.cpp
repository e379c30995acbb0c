#include "locations/home/GermBox.h"

#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace tt {

void GermBox::Bind(TypeBuilder<GermBox>& t) { t.Field("Game", &GermBox::Game).Method("Open", &GermBox::Open); }
TT_REGISTER_COMPONENT(GermBox);

void GermBox::Open() {
  if (!Game) {
    Log::Error("GermBox ", node()->Path(), ": no game to open");
    return;
  }
  if (Game->activeSelf()) return;
  // The camera stays still while the game is open, so the game comes to the view.
  if (Camera* main = Camera::main()) {
    const Vec3 c = main->node()->position();
    Game->SetPosition({c.x, c.y, Game->position().z});
  }
  Game->SetActive(true);
}

}  // namespace tt
