/*
 * Plays clips through SDL_mixer by giving each started sound a mixer channel and a voice id. Start
 * decodes a clip on first use, keeps the result on the clip itself, takes a free channel and
 * records the pair in two tables: voices_ maps id to channel, channelOwner_ maps channel back to
 * id. The other calls go through ChannelOf, which needs both tables to agree. A sound that runs
 * out is not noticed at once; its entry stays until its channel is reused or Stop is called.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace tt {
namespace {

constexpr int kMixChannels = 32;

struct DecodedChunk : AudioClip::BackendData {
  explicit DecodedChunk(Mix_Chunk* c) : chunk(c) {}
  ~DecodedChunk() override {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_Chunk* chunk;  // null: decoding failed once, do not retry (or log) on every play
};

// Adding 0.5 before the cast rounds to nearest: 0.7 of the mixer's maximum of 128 is 89.6, which
// gives 90.
int MixVolume(float v) {
  return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    if (error) *error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
  Uint16 format = 0;
  // Ask what the device really runs at: Decode needs these figures to turn a byte count into
  // seconds.
  Mix_QuerySpec(&b->frequency_, &format, &b->deviceChannels_);
  b->sampleBytes_ = SDL_AUDIO_BITSIZE(format) / 8;
  // Sized by what the mixer granted, so channel numbers can index it. 0 can mean "no owner"
  // because ids start at 1.
  b->channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(kMixChannels)), 0);
  return b;
}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Decode(AudioClip& clip) {
  // A cast that fails means no data yet, or data of another type, which is replaced below.
  if (auto* done = dynamic_cast<DecodedChunk*>(clip.backendData.get())) return done->chunk;
  Mix_Chunk* chunk = nullptr;
  if (!clip.pcm.samples.empty()) {
    auto bytes = EncodeWav(clip.pcm);
    // The final 1 closes the stream. The chunk holds its own converted samples, so `bytes` may go
    // out of scope.
    chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  } else if (!clip.path.empty()) {
    chunk = Mix_LoadWAV(clip.path.c_str());
  }
  if (!chunk && (!clip.pcm.samples.empty() || !clip.path.empty()))
    Log::Error("Audio: cannot decode \"", clip.name, "\" ", clip.path, ": ", Mix_GetError());
  // alen counts bytes in the device's format: at 44100 Hz, 2 channels and 2 bytes a sample, 352800
  // bytes make 2 seconds. A length already set is kept.
  if (chunk && clip.length <= 0 && frequency_ > 0)
    clip.length = static_cast<float>(chunk->alen) / (frequency_ * deviceChannels_ * sampleBytes_);
  clip.backendData = std::make_unique<DecodedChunk>(chunk);
  return chunk;
}

int SdlAudioBackend::Start(AudioClip& clip, bool loop, float volume) {
  Mix_Chunk* chunk = Decode(clip);
  if (!chunk) return 0;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) {
    Log::Warning("Audio: all ", channelOwner_.size(), " channels busy, \"", clip.name,
                 "\" not played");
    return 0;
  }
  // A channel keeps the volume of its previous sound, so it is set on every start.
  Mix_Volume(channel, MixVolume(volume));
  voices_.erase(channelOwner_[channel]);  // that voice had run out; the channel was free
  const int id = nextId_++;
  voices_[id] = {channel, chunk};
  channelOwner_[channel] = id;
  return id;
}

int SdlAudioBackend::ChannelOf(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || channelOwner_[it->second.channel] != voice) return -1;
  return it->second.channel;
}

void SdlAudioBackend::Pause(int voice) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudioBackend::Resume(int voice) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudioBackend::Stop(int voice) {
  if (int ch = ChannelOf(voice); ch >= 0) {
    Mix_HaltChannel(ch);
    channelOwner_[ch] = 0;
  }
  voices_.erase(voice);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

// The chunk is compared as well, so a channel playing something else does not count as this voice.
bool SdlAudioBackend::IsAlive(int voice) const {
  const int ch = ChannelOf(voice);
  // Mix_Playing counts paused channels too, which is what IsAlive means.
  return ch >= 0 && Mix_Playing(ch) && Mix_GetChunk(ch) == voices_.at(voice).chunk;
}

bool InstallSdlAudio(World& world) {
  std::string error;
  auto backend = SdlAudioBackend::Open(&error);
  if (!backend) {
    Log::Warning("Audio: no audio device (", error, "); the game goes on without sound");
    return false;
  }
  world.Get<AudioSystem>().SetBackend(std::move(backend));
  return true;
}

}  // namespace tt
