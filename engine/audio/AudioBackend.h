#pragma once

namespace tt {

class AudioClip;

/// Where sounds go: a device (engine/sdl) or nowhere (NullAudioBackend). A voice is one
/// playing of a clip, named by a positive id; 0 means nothing started.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Starts the clip from its beginning at `volume` (0 to 1).
  virtual int Start(AudioClip& clip, bool loop, float volume) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  /// Ends the voice; its id means nothing afterwards.
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  /// True until the voice is stopped or has run out, paused or not.
  virtual bool IsAlive(int voice) const = 0;
};

}  // namespace tt
