#pragma once
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace tt::test {

/// Logs every lifecycle callback it receives as "name:Callback", in order.
class Recorder : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::string label;

 protected:
  void Note(const char* what) {
    if (log) log->push_back(label + ":" + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

/// Steps the world `frames` times at 60 frames a second.
inline void StepFrames(World& w, int frames) {
  for (int i = 0; i < frames; ++i) w.Step(1.0 / 60.0);
}

}  // namespace tt::test
