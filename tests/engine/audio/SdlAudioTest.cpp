/*
 * Plays short generated clips through SDL's audio back end and checks when sources start, pause,
 * run out and restart. Each test sets the driver in an environment variable before it calls
 * InstallSdlAudio, then drives AudioSource components in a fresh World.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlAudio.h"

namespace tt {
namespace {

// The phase moves 0.1 radian a sample, about 351 Hz at 22050 samples a second; 0.1 seconds gives
// 2205 samples.
std::shared_ptr<AudioClip> Tone(float seconds) {
  WavData pcm;
  pcm.sampleRate = 22050;
  for (int i = 0; i < seconds * pcm.sampleRate; ++i)
    pcm.samples.push_back(static_cast<int16_t>(3000 * std::sin(i * 0.1)));
  return AudioClip::FromSamples("tone", std::move(pcm));
}

// SDL's dummy driver consumes sound in real time, so a short clip really runs out.
TEST(SdlAudio, MixesSeveralSoundsAndReportsTheirEnd) {
  // The final 0 keeps a driver already set in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  World w;
  ASSERT_TRUE(InstallSdlAudio(w));
  auto* shortOne = w.CreateNode("a")->AddComponent<AudioSource>();
  auto* looping = w.CreateNode("b")->AddComponent<AudioSource>();
  shortOne->clip = Tone(0.1f);
  looping->clip = Tone(0.2f);
  looping->loop = true;
  shortOne->Play();
  looping->Play();
  EXPECT_TRUE(shortOne->isPlaying());
  EXPECT_TRUE(looping->isPlaying());
  looping->Pause();
  EXPECT_FALSE(looping->isPlaying());
  looping->UnPause();
  EXPECT_TRUE(looping->isPlaying());

  // The wait covers eight lengths of the short clip and four of the looping one.
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_FALSE(shortOne->isPlaying());
  EXPECT_TRUE(looping->isPlaying());
  looping->Stop();
  EXPECT_FALSE(looping->isPlaying());
  shortOne->Play();
  EXPECT_TRUE(shortOne->isPlaying()) << "a finished source plays again from the start";
}

TEST(SdlAudio, MissingDeviceFallsBackToTheSilentBackEnd) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  World w;
  EXPECT_FALSE(InstallSdlAudio(w));
  // Without this the unusable driver name would stay set for the rest of the process.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto* src = w.CreateNode("a")->AddComponent<AudioSource>();
  src->clip = AudioClip::CreateSilent("quiet", 0.5f);
  src->Play();
  EXPECT_TRUE(src->isPlaying());
}

}  // namespace
}  // namespace tt
