/*
 * Checks when an audio source reports that it is playing, and how clips are created, loaded and
 * refused. Playback is tested with scripts of actions, frame counts and expected answers, using
 * silent clips so that simulated frames decide when a clip ends. The file test writes a WAV, reads
 * it back and loads it as a clip, then tries a damaged one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

using test::StepFrames;

enum class Do { Nothing, Play, Pause, UnPause, Stop, Mute, Disable, Enable };

// On the silent back end a clip lasts its real length in World time: 0.5 s is 30 frames.
TEST(AudioSource, IsPlayingOnTheSilentBackEnd) {
  // The action comes first, then framesAfter frames are stepped, then isPlaying() is compared with
  // playing. A count of 0 checks the effect of the call itself.
  struct Step {
    const char* what;
    Do action;
    int framesAfter;
    bool playing;
  };
  // Each clip lasts 30 frames, and checks at 29 and 30 pin its end. In the pause script 10 + 19 +
  // 1 played frames make 30, and the 60 paused frames don't count. In the restart script the
  // second Play runs 20 frames more, which is past the old end at 30.
  struct Script {
    const char* name;
    bool loop;
    std::vector<Step> steps;
  } scripts[] = {
      {"play to the end",
       false,
       {{"play", Do::Play, 0, true},
        {"29 frames in", Do::Nothing, 29, true},
        {"clip ends", Do::Nothing, 1, false}}},
      {"pause holds the rest of the clip",
       false,
       {{"play", Do::Play, 10, true},
        {"pause", Do::Pause, 60, false},
        {"unpause", Do::UnPause, 19, true},
        {"ends after 30 played frames", Do::Nothing, 1, false}}},
      {"play restarts, also when paused",
       false,
       {{"play", Do::Play, 20, true},
        {"play again", Do::Play, 20, true},
        {"pause", Do::Pause, 0, false},
        {"play while paused", Do::Play, 29, true},
        {"from the start", Do::Nothing, 1, false}}},
      {"stop rewinds and unpause does not revive",
       false,
       {{"play", Do::Play, 10, true},
        {"stop", Do::Stop, 1, false},
        {"unpause after stop", Do::UnPause, 0, false},
        {"play", Do::Play, 29, true},
        {"full length again", Do::Nothing, 1, false}}},
      {"loop and mute",
       true,
       {{"play", Do::Play, 100, true},
        {"mute keeps it running", Do::Mute, 100, true},
        {"stop", Do::Stop, 0, false}}},
      {"disabling stops",
       true,
       {{"play", Do::Play, 5, true},
        {"disable", Do::Disable, 0, false},
        {"enable (no play on awake)", Do::Enable, 5, false}}},
  };
  for (const Script& script : scripts) {
    // A new world for each script keeps time and playing state from leaking into the next.
    World w;
    auto* src = w.CreateNode("speaker")->AddComponent<AudioSource>();
    src->playOnAwake = false;
    src->loop = script.loop;
    src->clip = AudioClip::CreateSilent("chirp", 0.5f);
    StepFrames(w, 1);
    for (const Step& s : script.steps) {
      switch (s.action) {
        case Do::Nothing:
          break;
        case Do::Play:
          src->Play();
          break;
        case Do::Pause:
          src->Pause();
          break;
        case Do::UnPause:
          src->UnPause();
          break;
        case Do::Stop:
          src->Stop();
          break;
        case Do::Mute:
          src->mute = true;
          break;
        case Do::Disable:
          src->SetEnabled(false);
          break;
        case Do::Enable:
          src->SetEnabled(true);
          break;
      }
      StepFrames(w, s.framesAfter);
      EXPECT_EQ(src->isPlaying(), s.playing) << script.name << ": " << s.what;
    }
  }
}

TEST(AudioSource, PlayOnAwakeAndMissingClips) {
  World w;
  Node* n = w.CreateNode("speaker");
  // The node sleeps while the clip is assigned, so waking it finds a clip to play. playOnAwake is
  // left untouched, which shows that it is on by default.
  n->SetActive(false);
  auto* src = n->AddComponent<AudioSource>();
  src->clip = AudioClip::CreateSilent("hum", 1.0f);
  n->SetActive(true);
  EXPECT_TRUE(src->isPlaying());

  LogCapture log;
  src->clip = nullptr;
  // Playing without a clip also ends what was running: the source goes silent and logs a warning.
  // A file that can't be found is logged as an error instead.
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(log.Contains("no clip", LogLevel::Warning));
  EXPECT_EQ(AudioClip::Load("content/no/such.wav"), nullptr);
  EXPECT_TRUE(log.Contains("no file content/no/such.wav", LogLevel::Error));
}

TEST(AudioClip, WavRoundTripAndBrokenFiles) {
  // The process id keeps test runs at the same time out of each other's folder.
  auto dir =
      std::filesystem::temp_directory_path() / ("toytown_audio_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  WavData wav;
  wav.sampleRate = 8000;
  // Values run from -9000 to 3999 * 7 - 9000 = 18993: both signs occur, and each fits in 16 bits.
  for (int i = 0; i < 4000; ++i) wav.samples.push_back(static_cast<int16_t>(i * 7 - 9000));
  const std::string good = (dir / "half.wav").string();
  ASSERT_TRUE(WriteWav(good, wav));
  auto back = ReadWav(good);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->samples, wav.samples);
  auto clip = AudioClip::Load(good);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name, "half");
  // 4000 samples at 8000 per second last 0.5 s.
  EXPECT_FLOAT_EQ(clip->length, 0.5f);

  const std::string broken = (dir / "broken.wav").string();
  // The length is given because the text holds zero bytes; without it the string would stop after
  // five characters. The header reads as RIFF and WAVE, but no format chunk follows.
  const std::string noFormat("RIFF\x10\0\0\0WAVEjunk", 16);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // Load reads it.
  std::ofstream(broken, std::ios::binary).write(noFormat.data(), 16);
  LogCapture log;
  EXPECT_EQ(AudioClip::Load(broken), nullptr);
  EXPECT_TRUE(log.Contains("cannot read " + broken, LogLevel::Error));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tt
