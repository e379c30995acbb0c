#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "scenes/camera/MoveCamera.h"
#include "scenes/switching/SceneContrl.h"
#include "services/sound/SoundPool.h"
#include "tests/support/Recorder.h"

namespace tt {
namespace {

// The switcher's list takes numbers 0..21 and the camera's five common clips follow,
// even when the camera comes first in the scene and so starts first.
TEST(SceneContrlSounds, TheContentListIsNumberedBeforeTheCamerasCommonClips) {
  World w;
  std::vector<std::shared_ptr<AudioClip>> list;
  for (int i = 0; i < 22; ++i) list.push_back(AudioClip::CreateSilent("n" + std::to_string(i), 1));
  {
    World::BuildScope scope(w);  // as a loaded scene wakes
    Node* cam = w.CreateNode("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->AddComponent<MoveCamera>();
    w.CreateNode("SceneContrl")->AddComponent<SceneContrl>()->clips = list;
  }
  test::StepFrames(w, 1);
  auto& pool = SoundPool::GetInstance()->GetSoundPoolList();
  ASSERT_EQ(pool.size(), 27u);
  for (int i = 0; i < 22; ++i) EXPECT_EQ(pool[i]->clip, list[i]) << "sound " << i;
  for (int i = 22; i < 27; ++i) EXPECT_TRUE(pool[i]) << "common clip " << i;
}

}  // namespace
}  // namespace tt
