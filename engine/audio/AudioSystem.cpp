/*
 * Owns the world's back end; replacing it raises the serial, and a null replacement is ignored,
 * keeping backend() valid.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/NullAudioBackend.h"

namespace tt {

AudioSystem::AudioSystem(World& world) : backend_(std::make_unique<NullAudioBackend>(world)) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  backend_ = std::move(backend);
  ++serial_;
}

}  // namespace tt
