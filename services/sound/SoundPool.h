#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace tt {

class AudioSource;
class AudioClip;

/// The shared pool of one-shot sounds, played by number: a sound's number is the order
/// in which its clip was registered. Made on first use, per scene.
class SoundPool : public Component {
 public:
  /// The pool of the current world; made on a new node "AudionManager" when missing.
  static SoundPool* GetInstance();

  void AddSound(std::shared_ptr<AudioClip> clip);
  /// A clip that cannot be loaded still takes its number, silent.
  void AddSound(const std::string& clip_Path);
  void PlaySound(int index);
  void PauseSound(int index);
  void StopSound(int index);
  bool IsPlaying(int index) const;
  std::vector<Ref<AudioSource>>& GetSoundPoolList() { return SoundPoolList; }
  void SettingMute(bool mute);
  void RemoveScound(AudioSource* As);
  void ChangeClip(AudioSource* As, std::shared_ptr<AudioClip> Ac);

  std::vector<Ref<AudioSource>> SoundPoolList;

 protected:
  void OnDestroy() override;

 private:
  AudioSource* Source(int index, bool logMissing) const;
  static inline Ref<SoundPool> instance_;
};

}  // namespace tt
