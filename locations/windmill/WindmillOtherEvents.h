#pragma once
#include <string>

#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

class ParticleSystem;

/// The windmill's tap toys; each operation is bound to a tap with the node it works on.
class WindmillOtherEvents : public Component {
 public:
  static void Bind(TypeBuilder<WindmillOtherEvents>& t);
  int SecretBox_ClickCount = 0;
  int Rotation_ClickCount = 0;
  int Light_ClickCount = 0;
  int Light_ClickCount_2 = 0;
  int Water_ClickCount_1 = 0;
  int Water_ClickCount_2 = 0;
  /// Started 15 s after the windmill is created.
  Ref<ParticleSystem> particlesystem;

  void SecretBoxClick(Node* tf);
  void Rotation(Node* tf);
  void Light(Node* tf);
  void Light2(Node* tf);
  void Water_Faucet1(Node* tf);
  void Water_Faucet2(Node* tf);
  void _SetActive(Node* node);
  void LogEvent(std::string name);

 protected:
  void Start() override;

 private:
  Routine StartParticles();
  static void PlayLights(Node* tf, int count);
  static void RunWater(Node* tf, int count);
};

}  // namespace tt
