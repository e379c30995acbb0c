#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/reflection/BindFwd.h"
#include "engine/scene/Component.h"

namespace tt {

/// Plays one clip on the world's audio back end. Disabling or destroying it stops the
/// sound; with playOnAwake it starts whenever it is enabled.
class AudioSource : public Component {
 public:
  /// Content fields and bindable methods (engine/reflection/Reflection.h).
  static void Bind(TypeBuilder<AudioSource>& t);
  std::shared_ptr<AudioClip> clip;
  bool mute = false;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = true;

  /// From the beginning, also when playing or paused.
  void Play();
  void Pause();
  void UnPause();
  /// Ends the sound; the next Play starts from the beginning.
  void Stop();
  /// False when paused, stopped or run out.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  class AudioSystem* system() const;
  bool VoiceAlive() const;
  float EffectiveVolume() const { return mute ? 0.0f : volume; }

  int voice_ = 0;
  int serial_ = 0;
  bool paused_ = false;
  float sentVolume_ = 1;
};

}  // namespace tt
