#pragma once
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/World.h"

namespace tt {

/// The world's sound output. It starts silent (NullAudioBackend); the platform layer
/// installs a device back end when it has one.
class AudioSystem : public WorldService {
 public:
  explicit AudioSystem(World& world);
  AudioBackend& backend() { return *backend_; }
  /// Voices of the old back end end with it; their sources read as stopped.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  /// Changes whenever the back end does, so sources can tell stale voice ids.
  int backendSerial() const { return serial_; }

 private:
  std::unique_ptr<AudioBackend> backend_;
  int serial_ = 1;
};

}  // namespace tt
