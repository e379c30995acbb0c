#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tt {

/// 16-bit PCM sound data, channels interleaved.
struct WavData {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;

  float length() const {
    return sampleRate > 0 && channels > 0
               ? static_cast<float>(samples.size()) / channels / sampleRate
               : 0.0f;
  }
};

/// What a WAV file's header says, for any PCM sample size.
struct WavInfo {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  uint32_t dataBytes = 0;
  float length() const;
};

/// Each returns nothing and fills `error` when the file is missing or not a PCM WAV.
std::optional<WavInfo> ReadWavInfo(const std::string& path, std::string* error = nullptr);
/// Only 16-bit files are read into samples.
std::optional<WavData> ReadWav(const std::string& path, std::string* error = nullptr);

std::vector<uint8_t> EncodeWav(const WavData& wav);
bool WriteWav(const std::string& path, const WavData& wav, std::string* error = nullptr);

}  // namespace tt
