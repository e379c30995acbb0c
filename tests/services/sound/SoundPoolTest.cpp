/*
 * Checks that sounds are addressed by the order in which they were added, and that numbers outside
 * the list log an error or do nothing. The pool is reached through a static accessor that creates
 * its node on demand, so a World must exist first.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "services/sound/SoundPool.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

// Has to match the pool's own message character for character.
const char* kOutOfRange = "请检查下标顺序（超出音效列表边界），可能尚未有此音效";

TEST(SoundPool, NumbersFollowRegistrationAndBadNumbersPlayNothing) {
  Log::SetConsole(false);
  World w;
  SoundPool* pool = SoundPool::GetInstance();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->node()->name(), "AudionManager");
  EXPECT_EQ(SoundPool::GetInstance(), pool);
  // These take numbers 0 to 21; the missing file then takes 22 and the four clicks 23 to 26, 27
  // entries in all.
  for (int i = 0; i < 22; ++i)
    pool->AddSound(AudioClip::CreateSilent("clip" + std::to_string(i), 2));
  LogCapture log;
  pool->AddSound("Sound/Common/eat");  // not a file: a silent entry keeps the numbering
  for (int i = 1; i <= 4; ++i) pool->AddSound("Sound/Common/Click" + std::to_string(i));
  ASSERT_EQ(pool->GetSoundPoolList().size(), 27u);
  EXPECT_EQ(pool->GetSoundPoolList()[22]->clip, nullptr);
  EXPECT_EQ(pool->GetSoundPoolList()[21]->clip->name, "clip21");
  for (auto& s : pool->GetSoundPoolList()) {
    EXPECT_FALSE(s->playOnAwake);
    EXPECT_FALSE(s->loop);
  }
  // Drops whatever the loading above logged, so that the error count below comes from bad numbers
  // alone.
  log.Clear();

  pool->PlaySound(14);
  test::StepFrames(w, 30);
  EXPECT_TRUE(pool->IsPlaying(14));
  pool->PauseSound(14);
  EXPECT_FALSE(pool->IsPlaying(14));
  pool->PlaySound(14);
  pool->StopSound(14);
  EXPECT_FALSE(pool->IsPlaying(14));

  // 27 is the first number past the end. Two numbers through three calls each give the six errors.
  for (int bad : {27, 100}) {
    pool->PlaySound(bad);
    pool->PauseSound(bad);
    pool->StopSound(bad);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 6);
  EXPECT_TRUE(log.Contains(kOutOfRange, LogLevel::Error));
  // Comes after the count, which therefore says nothing about negative numbers.
  pool->PlaySound(-1);
  EXPECT_FALSE(pool->IsPlaying(-1));
  EXPECT_FALSE(pool->IsPlaying(27));

  pool->SettingMute(true);
  for (auto& s : pool->GetSoundPoolList()) EXPECT_TRUE(s->mute);
  AudioSource* second = pool->GetSoundPoolList()[1].get();
  pool->RemoveScound(pool->GetSoundPoolList()[0].get());
  // Removing an entry moves the later ones down, so old number 1 is now number 0.
  EXPECT_EQ(pool->GetSoundPoolList()[0].get(), second);
  auto other = AudioClip::CreateSilent("other", 1);
  pool->ChangeClip(second, other);
  EXPECT_EQ(second->clip, other);
}

TEST(SoundPool, ANewPoolIsMadeOnceTheOldOneIsGone) {
  Log::SetConsole(false);
  World w;
  SoundPool* first = SoundPool::GetInstance();
  Ref<Node> firstNode(first->node());
  Destroy(first->node());
  // Destroy takes effect with the frame, and the Ref then tests false.
  test::StepFrames(w, 1);
  EXPECT_FALSE(firstNode);
  SoundPool* second = SoundPool::GetInstance();
  ASSERT_NE(second, nullptr);
  // Nothing carries over from the old pool: sounds must be registered again, in order.
  EXPECT_TRUE(second->GetSoundPoolList().empty());
}

}  // namespace
}  // namespace tt
