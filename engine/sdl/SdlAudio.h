#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace tt {

class World;

/// Sounds through SDL_mixer: every voice gets a mixer channel, so several sounds mix at
/// once. File clips are decoded with Mix_LoadWAV (WAV or OGG), in-memory ones from PCM.
class SdlAudioBackend : public AudioBackend {
 public:
  /// Null, with the reason in `error`, when no audio device can be opened.
  static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
  ~SdlAudioBackend() override;

  int Start(AudioClip& clip, bool loop, float volume) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  bool IsAlive(int voice) const override;

 private:
  SdlAudioBackend() = default;
  Mix_Chunk* Decode(AudioClip& clip);
  /// The channel of a voice that still owns one, else -1.
  int ChannelOf(int voice) const;

  struct Voice {
    int channel;
    Mix_Chunk* chunk;
  };
  std::unordered_map<int, Voice> voices_;
  std::vector<int> channelOwner_;  // voice id per channel, 0 when none
  int nextId_ = 1;
  int frequency_ = 0;
  int deviceChannels_ = 0;
  int sampleBytes_ = 2;
};

/// Makes SDL_mixer the world's audio back end. Without a device it logs one line and the
/// world keeps its silent back end; returns whether a device was opened.
bool InstallSdlAudio(World& world);

}  // namespace tt
