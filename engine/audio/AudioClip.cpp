/*
 * Makes clips from samples in memory, from generated silence or from a file. A file clip keeps its
 * path rather than samples; only a WAV file is opened here, to learn its length. The registration
 * at the end gives the asset database Load for files it has and CreateSilent for names it lacks.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/reflection/AssetFile.h"

namespace tt {
namespace {
constexpr int kSilenceRate = 22050;

// Lower-cases the extension first, so "Hit.WAV" counts as well.
bool EndsWithWav(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return ext == ".wav";
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, WavData pcm) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  // Has to come before the move below, which takes the samples away.
  clip->length = pcm.length();
  clip->pcm = std::move(pcm);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float seconds) {
  WavData pcm;
  pcm.sampleRate = kSilenceRate;
  // Negative seconds count as 0 and give no samples; 0.1 seconds gives 0.1 * 22050 = 2205 zeros.
  pcm.samples.assign(static_cast<size_t>(std::lround(std::max(0.0f, seconds) * kSilenceRate)), 0);
  return FromSamples(std::move(name), std::move(pcm));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string name) {
  std::error_code ec;
  // The error code keeps a failing lookup from throwing, so it ends in the log line too.
  if (!std::filesystem::is_regular_file(path, ec)) {
    Log::Error("Audio clip: no file ", path);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  // Without a name the clip takes the file's, less folder and extension: "a/hit.ogg" gives "hit".
  clip->name = name.empty() ? std::filesystem::path(path).stem().string() : std::move(name);
  clip->path = path;
  if (EndsWithWav(path)) {
    std::string error;
    auto info = ReadWavInfo(path, &error);
    if (!info) {
      Log::Error("Audio clip: cannot read ", path, ": ", error);
      return nullptr;
    }
    clip->length = info->length();
  }
  return clip;
}

namespace {

// How long the stand-in for a missing clip lasts; it only has to keep the numbering.
constexpr float kSilentClipSeconds = 0.1f;

// Clips live in sound/generated/ and are named "Sound/..." by the game; a missing one
// plays as silence.
void AddAudioClipKind(AssetDatabase& db) {
  db.RegisterKind<AudioClip>("audio clip", {"Sound/=sound/generated/", "sound/generated/"},
                             {".wav", ".ogg"});
  db.SetLoader<AudioClip>(
      [](const AssetFile& f) { return AudioClip::Load(f.path.string(), f.name); });
  db.SetStandIn<AudioClip>(
      [](const std::string& name) { return AudioClip::CreateSilent(name, kSilentClipSeconds); });
}

}  // namespace

TT_REGISTER_ASSET_KIND(audio_clip, AddAudioClipKind);

}  // namespace tt
