#pragma once
#include "engine/base/Event.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class Armature;

/// The splash: three armatures play one after another, then `animFinished` is raised and
/// the splash hides itself.
class GameStartAnim : public Component {
 public:
  Ref<Armature> UAC_paopaoqiu, UAC_qiu, UAC_paopaotu, UAC_kivomund;
  Event<> animFinished;

  static void Bind(TypeBuilder<GameStartAnim>& t);

 protected:
  void Start() override;

 private:
  void Next(Armature* done, Armature* next, const char* animation);
};

}  // namespace tt
