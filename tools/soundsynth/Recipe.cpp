#include "tools/soundsynth/Recipe.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace soundsynth {
namespace {

using nlohmann::json;

Layer ParseLayer(const json& j) {
  Layer l;
  const std::string kind = j.at("type").get<std::string>();
  if (kind == "noise") l.kind = Layer::Kind::Noise;
  else if (kind != "tone") throw std::runtime_error("unknown layer type \"" + kind + "\"");
  const std::string wave = j.value("wave", "sine");
  if (wave == "triangle") l.wave = Layer::Wave::Triangle;
  else if (wave != "sine") throw std::runtime_error("unknown wave \"" + wave + "\"");
  l.start = j.value("start", 0.0f);
  l.duration = j.at("duration").get<float>();
  l.freq = j.value("freq", l.freq);
  l.to = j.value("to", 0.0f);
  l.harmonics = j.value("harmonics", std::vector<float>{});
  l.vibratoRate = j.value("vibratoRate", 0.0f);
  l.vibratoDepth = j.value("vibratoDepth", 0.0f);
  l.attack = j.value("attack", l.attack);
  l.decay = j.value("decay", 0.0f);
  l.release = j.value("release", l.release);
  l.gain = j.value("gain", 1.0f);
  l.lowpass = j.value("lowpass", 0.0f);
  l.highpass = j.value("highpass", 0.0f);
  if (l.duration <= 0 || l.start < 0) throw std::runtime_error("layer needs a positive duration");
  return l;
}

}  // namespace

std::optional<Book> LoadBook(const std::string& path, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return std::nullopt;
  }
  std::string at = "file";
  try {
    const json j = json::parse(in);
    Book book;
    book.sampleRate = j.value("sampleRate", book.sampleRate);
    book.targetRms = j.value("targetRms", book.targetRms);
    book.peakLimit = j.value("peakLimit", book.peakLimit);
    for (const json& c : j.at("clips")) {
      Recipe r;
      r.file = c.at("file").get<std::string>();
      at = "clip \"" + r.file + "\"";
      r.number = c.value("number", -1);
      r.use = c.value("use", "");
      r.seed = c.value("seed", 1u);
      r.length = c.at("length").get<float>();
      r.lowpass = c.value("lowpass", 0.0f);
      for (const json& l : c.at("layers")) r.layers.push_back(ParseLayer(l));
      if (r.layers.empty()) throw std::runtime_error("no layers");
      book.recipes.push_back(std::move(r));
    }
    return book;
  } catch (const std::exception& e) {
    if (error) *error = path + ": " + at + ": " + e.what();
    return std::nullopt;
  }
}

}  // namespace soundsynth
