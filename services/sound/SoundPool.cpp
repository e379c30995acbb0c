/*
 * Keeps a list of audio sources on one node and plays them by their position in it. GetInstance
 * finds or creates the pool, AddSound appends a source, and the play, pause and stop calls go
 * through Source, which turns a number into a source or null. Callers depend on the list order, so
 * registration order matters.
 */
#include "services/sound/SoundPool.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/scene/World.h"

namespace tt {

SoundPool* SoundPool::GetInstance() {
  if (instance_) return instance_.get();
  World* w = World::Current();
  if (!w) return nullptr;
  if (auto* found = w->FindObjectOfType<SoundPool>()) {
    instance_ = found;
  } else {
    instance_ = w->CreateNode("AudionManager")->AddComponent<SoundPool>();
  }
  return instance_.get();
}

void SoundPool::OnDestroy() {
  // A pool other than the cached one must not clear the shared reference.
  if (instance_.get() == this) instance_.Reset();
}

void SoundPool::AddSound(std::shared_ptr<AudioClip> clip) {
  auto* source = node()->AddComponent<AudioSource>();
  source->playOnAwake = false;
  source->loop = false;
  source->clip = std::move(clip);
  SoundPoolList.emplace_back(source);
}

void SoundPool::AddSound(const std::string& clip_Path) {
  AssetDatabase* assets = AssetDatabase::Current();
  if (!assets) Log::Error("no asset database to load ", clip_Path, " from");
  AddSound(assets ? assets->Load<AudioClip>(clip_Path) : nullptr);
}

AudioSource* SoundPool::Source(int index, bool logMissing) const {
  if (index >= 0 && index < static_cast<int>(SoundPoolList.size()))
    return SoundPoolList[index].get();
  // A negative index gives null without a log line.
  if (logMissing && index >= 0) Log::Error("请检查下标顺序（超出音效列表边界），可能尚未有此音效");
  return nullptr;
}

void SoundPool::PlaySound(int index) {
  if (auto* s = Source(index, true)) s->Play();
}

void SoundPool::PauseSound(int index) {
  if (auto* s = Source(index, true)) s->Pause();
}

void SoundPool::StopSound(int index) {
  if (auto* s = Source(index, true)) s->Stop();
}

bool SoundPool::IsPlaying(int index) const {
  // Asks without logging, since a missing sound simply counts as not playing.
  auto* s = Source(index, false);
  return s && s->isPlaying();
}

void SoundPool::SettingMute(bool mute) {
  for (auto& s : SoundPoolList)
    if (s) s->mute = mute;
}

void SoundPool::RemoveScound(AudioSource* As) {
  // Later sounds move down: with 1 removed from 0, 1, 2, the old 2 answers to 1. The source
  // component is not destroyed here.
  std::erase_if(SoundPoolList, [As](const Ref<AudioSource>& s) { return s.get() == As; });
}

void SoundPool::ChangeClip(AudioSource* As, std::shared_ptr<AudioClip> Ac) {
  if (As) As->clip = std::move(Ac);
}

}  // namespace tt
