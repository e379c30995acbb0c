/*
 * Converts WAV sound between files, raw little-endian bytes and sample arrays. Both readers load
 * the whole file into memory and let Parse find the format and data chunks; one then returns the
 * header values, the other decodes the 16-bit samples. Writing goes the other way: EncodeWav
 * builds the complete image in memory and WriteWav puts it on disk. Failures go through Fail,
 * which stores the message when the caller passed a string.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace tt {
namespace {

uint32_t U32(const uint8_t* p) {
  // The top byte is cast before its shift because a value of 128 or more, promoted to int and
  // moved up 24 bits, would run into the sign bit. Bytes 44 AC 00 00 (hex) give 44100.
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

struct Parsed {
  WavInfo info;
  size_t dataOffset = 0;
};

// Walks the RIFF chunks; a truncated data chunk counts only the bytes present.
bool Parse(const std::vector<uint8_t>& bytes, Parsed& out, std::string* error) {
  // The length test comes first so that both tag comparisons stay inside the buffer. The size
  // field between the tags is not consulted.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) ||
      std::memcmp(bytes.data() + 8, "WAVE", 4))
    return Fail(error, "not a RIFF/WAVE file");
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    const uint32_t size = U32(chunk + 4);
    const size_t body = at + 8;
    if (!std::memcmp(chunk, "fmt ", 4)) {
      // Only the first 16 bytes of the body are used, so a longer format chunk is accepted and its
      // tail skipped.
      if (size < 16 || body + 16 > bytes.size()) return Fail(error, "short format chunk");
      if (U16(chunk + 8) != 1) return Fail(error, "not PCM");
      out.info.channels = U16(chunk + 10);
      out.info.sampleRate = static_cast<int>(U32(chunk + 12));
      out.info.bitsPerSample = U16(chunk + 22);
      haveFormat = true;
    } else if (!std::memcmp(chunk, "data", 4)) {
      // The walk ends at the first data chunk, so the format must already have been read by then.
      if (!haveFormat) return Fail(error, "data before format");
      out.dataOffset = body;
      // The loop condition keeps body within the buffer, so the subtraction cannot wrap. A header
      // claiming 1000 bytes with 600 left gives 600.
      out.info.dataBytes = static_cast<uint32_t>(std::min<size_t>(size, bytes.size() - body));
      if (out.info.channels <= 0 || out.info.sampleRate <= 0 || out.info.bitsPerSample <= 0)
        return Fail(error, "bad format values");
      return true;
    }
    // Chunks start on even offsets, so an odd size is followed by a pad byte: a body at 20 with
    // size 5 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, "cannot open " + path);
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

}  // namespace

float WavInfo::length() const {
  // A frame is one sample for every channel: 16-bit stereo takes 4 bytes, so 176400 bytes at 44100
  // Hz last one second. The whole-number division below drops an incomplete last frame.
  const int frameBytes = channels * bitsPerSample / 8;
  return frameBytes > 0 && sampleRate > 0 ? static_cast<float>(dataBytes / frameBytes) / sampleRate
                                          : 0.0f;
}

std::optional<WavInfo> ReadWavInfo(const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  Parsed p;
  if (!ReadFile(path, bytes, error) || !Parse(bytes, p, error)) return std::nullopt;
  return p.info;
}

std::optional<WavData> ReadWav(const std::string& path, std::string* error) {
  std::vector<uint8_t> bytes;
  Parsed p;
  if (!ReadFile(path, bytes, error) || !Parse(bytes, p, error)) return std::nullopt;
  if (p.info.bitsPerSample != 16) {
    Fail(error, "not 16-bit");
    return std::nullopt;
  }
  WavData wav;
  wav.sampleRate = p.info.sampleRate;
  wav.channels = p.info.channels;
  // Halving drops an odd trailing byte, which keeps each two-byte read below inside the data Parse
  // measured.
  wav.samples.resize(p.info.dataBytes / 2);
  for (size_t i = 0; i < wav.samples.size(); ++i)
    wav.samples[i] = static_cast<int16_t>(U16(bytes.data() + p.dataOffset + 2 * i));
  return wav;
}

std::vector<uint8_t> EncodeWav(const WavData& wav) {
  const uint32_t dataBytes = static_cast<uint32_t>(wav.samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own tag and size field, hence 36 rather than the 44 header bytes.
  // Two samples make 4 data bytes, a size of 40 and a 48-byte file.
  PutU32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(out, 16);
  PutU16(out, 1);
  PutU16(out, static_cast<uint16_t>(wav.channels));
  PutU32(out, static_cast<uint32_t>(wav.sampleRate));
  // Bytes per second, followed by bytes per frame; the factor 2 is the size of a 16-bit sample.
  PutU32(out, static_cast<uint32_t>(wav.sampleRate * wav.channels * 2));
  PutU16(out, static_cast<uint16_t>(wav.channels * 2));
  PutU16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutU32(out, dataBytes);
  for (int16_t s : wav.samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

bool WriteWav(const std::string& path, const WavData& wav, std::string* error) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return Fail(error, "cannot write " + path);
  auto bytes = EncodeWav(wav);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return out.good() || Fail(error, "write failed: " + path);
}

}  // namespace tt
