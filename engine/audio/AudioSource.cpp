/*
 * Plays a component's clip as one voice of the world's audio back end. Play stores the voice id
 * together with the back end's serial, and later calls use the id only while that serial is still
 * current; an id of 0 means no voice. Enabling may start the sound, Update passes on volume
 * changes and disabling stops it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/reflection/Reflection.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace tt {

AudioSystem* AudioSource::system() const {
  return world() ? &world()->Get<AudioSystem>() : nullptr;
}

bool AudioSource::VoiceAlive() const {
  AudioSystem* audio = system();
  // A new back end may hand out the same numbers again, so voice 3 of serial 1 must not be taken
  // for voice 3 of serial 2.
  return voice_ != 0 && audio && serial_ == audio->backendSerial() &&
         audio->backend().IsAlive(voice_);
}

void AudioSource::Play() {
  Stop();
  if (!clip) {
    Log::Warning("AudioSource ", node()->Path(), ": no clip to play");
    return;
  }
  AudioSystem* audio = system();
  if (!audio) return;
  // Remembered so that Update calls the back end only when the volume differs; a muted source
  // starts at 0 and can be unmuted midway.
  sentVolume_ = EffectiveVolume();
  voice_ = audio->backend().Start(*clip, loop, sentVolume_);
  serial_ = audio->backendSerial();
}

void AudioSource::Pause() {
  if (!VoiceAlive() || paused_) return;
  system()->backend().Pause(voice_);
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!VoiceAlive() || !paused_) return;
  system()->backend().Resume(voice_);
  paused_ = false;
}

void AudioSource::Stop() {
  AudioSystem* audio = voice_ != 0 ? system() : nullptr;
  if (audio && serial_ == audio->backendSerial()) audio->backend().Stop(voice_);
  voice_ = 0;
  paused_ = false;
}

bool AudioSource::isPlaying() const { return !paused_ && VoiceAlive(); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
  // Mute and volume are plain fields; a change reaches the sound within the frame.
  if (voice_ != 0 && EffectiveVolume() != sentVolume_ && VoiceAlive()) {
    sentVolume_ = EffectiveVolume();
    system()->backend().SetVolume(voice_, sentVolume_);
  }
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Bind(TypeBuilder<AudioSource>& t) {
  using A = AudioSource;
  t.Field("clip", &A::clip)
      .Field("mute", &A::mute)
      .Field("loop", &A::loop)
      .Field("volume", &A::volume)
      .Field("playOnAwake", &A::playOnAwake)
      .Method("Play", &A::Play)
      .Method("Pause", &A::Pause)
      .Method("UnPause", &A::UnPause)
      .Method("Stop", &A::Stop)
      .State([](const A& a, Json& out) {
        out["isPlaying"] = a.isPlaying();
        out["isPaused"] = a.isPaused();
      });
}

TT_REGISTER_COMPONENT(AudioSource);

}  // namespace tt
