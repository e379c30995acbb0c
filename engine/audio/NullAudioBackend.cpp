#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

namespace tt {
namespace {
// World time is a sum of float frame steps; a clip of exactly N frames ends on frame N.
constexpr double kSlack = 1e-6;
}  // namespace

double NullAudioBackend::now() const { return world_.time().time; }

int NullAudioBackend::Start(AudioClip& clip, bool loop, float) {
  int id = nextId_++;
  voices_[id] = Voice{clip.length, loop, now()};
  return id;
}

void NullAudioBackend::Pause(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.paused) return;
  it->second.paused = true;
  it->second.pausedAt = now();
}

void NullAudioBackend::Resume(int voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  it->second.start += now() - it->second.pausedAt;  // paused time does not count
}

void NullAudioBackend::Stop(int voice) { voices_.erase(voice); }

bool NullAudioBackend::IsAlive(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const Voice& v = it->second;
  if (v.loop) return true;
  const double played = (v.paused ? v.pausedAt : now()) - v.start;
  return played + kSlack < v.length;
}

}  // namespace tt
