#pragma once
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace tt {

class World;

/// Plays nothing, but each voice lasts its clip's real length in World time (paused time
/// not counted), so game logic and tests see sounds start and end as they would.
class NullAudioBackend : public AudioBackend {
 public:
  explicit NullAudioBackend(const World& world) : world_(world) {}
  int Start(AudioClip& clip, bool loop, float volume) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Stop(int voice) override;
  void SetVolume(int, float) override {}
  bool IsAlive(int voice) const override;

 private:
  double now() const;
  struct Voice {
    double length;
    bool loop;
    double start;
    bool paused = false;
    double pausedAt = 0;
  };
  const World& world_;
  std::unordered_map<int, Voice> voices_;
  int nextId_ = 1;
};

}  // namespace tt
