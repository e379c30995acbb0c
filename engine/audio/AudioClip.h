#pragma once
#include <memory>
#include <string>

#include "engine/audio/WavFile.h"

namespace tt {

/// A sound: either samples in memory or a file the back end decodes (WAV or OGG).
class AudioClip {
 public:
  std::string name;
  /// The file it was loaded from; empty for clips made in memory.
  std::string path;
  /// In-memory sound; empty for file clips.
  WavData pcm;
  /// Seconds. Known at once for WAV and in-memory clips; for other files once a back end
  /// has decoded them (0 until then).
  float length = 0;

  static std::shared_ptr<AudioClip> FromSamples(std::string name, WavData pcm);
  static std::shared_ptr<AudioClip> CreateSilent(std::string name, float seconds);
  /// Null (with a logged error) when the file is missing or a WAV file is unreadable.
  static std::shared_ptr<AudioClip> Load(const std::string& path, std::string name = {});

  /// What a back end keeps of the clip once loaded (decoded sound); freed with the clip.
  struct BackendData {
    virtual ~BackendData() = default;
  };
  std::unique_ptr<BackendData> backendData;
};

}  // namespace tt
