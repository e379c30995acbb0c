/*
 * Reads JSON sound recipes from one file or a folder into a single Book. LoadBook gathers the
 * paths and passes each to ReadFile, which adds clips and mix settings to the shared Book and
 * builds the layers through ParseLayer. Clashes between clips are checked once everything is read.
 * Errors travel as exceptions, gaining the file and clip on the way, until LoadBook turns them
 * into an empty result and a message.
 */
#include "tools/soundsynth/Recipe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace soundsynth {
namespace {

using nlohmann::json;

// Only "type" and "duration" are required, since at() throws when a key is missing; the other keys
// fall back to a default. Keys not looked up here are ignored.
Layer ParseLayer(const json& j) {
  Layer l;
  const std::string kind = j.at("type").get<std::string>();
  if (kind == "noise")
    l.kind = Layer::Kind::Noise;
  else if (kind != "tone")
    throw std::runtime_error("unknown layer type \"" + kind + "\"");
  const std::string wave = j.value("wave", "sine");
  if (wave == "triangle")
    l.wave = Layer::Wave::Triangle;
  else if (wave != "sine")
    throw std::runtime_error("unknown wave \"" + wave + "\"");
  l.start = j.value("start", 0.0f);
  l.duration = j.at("duration").get<float>();
  // Passing the field itself as the fallback keeps the default stated in the Layer struct, so it
  // is written in one place only.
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

// One recipe file: its clips, and any of the mix settings it states. A setting stated in two
// files would make the result depend on the order the files are read, so it is refused.
void ReadFile(const std::filesystem::path& path, Book& book, std::set<std::string>& settingsSeen) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  // Names the last clip whose file name was read, for the error text. A clip without layers gives,
  // for example: room.json: clip "door": no layers.
  std::string at = "file";
  try {
    const json j = json::parse(in);
    for (const char* key : {"sampleRate", "targetRms", "peakLimit"}) {
      if (!j.contains(key)) continue;
      // The set outlives this call, so a failed insert means an earlier file already stated the
      // key.
      if (!settingsSeen.insert(key).second)
        throw std::runtime_error(std::string(key) + " is set in two files");
    }
    // The current value is the fallback, so a file that is silent on a setting leaves an earlier
    // file's value in place.
    book.sampleRate = j.value("sampleRate", book.sampleRate);
    book.targetRms = j.value("targetRms", book.targetRms);
    book.peakLimit = j.value("peakLimit", book.peakLimit);
    for (const json& c : j.value("clips", json::array())) {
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
  } catch (const std::exception& e) {
    throw std::runtime_error(path.string() + ": " + at + ": " + e.what());
  }
}

// Rooms choose their own files and numbers, so a clash between two rooms shows only here.
void CheckUnique(const Book& book) {
  std::set<std::string> files;
  std::map<int, std::string> numbers;
  for (const Recipe& r : book.recipes) {
    if (!files.insert(r.file).second)
      throw std::runtime_error("clip \"" + r.file + "\" is defined twice");
    // Clips without a number carry -1, and many may do so; only numbers from 0 up must be unique.
    if (r.number < 0) continue;
    // emplace does not overwrite, so on a clash the iterator still points at the first owner,
    // which the message names before the second.
    auto [it, fresh] = numbers.emplace(r.number, r.file);
    if (!fresh)
      throw std::runtime_error("sound number " + std::to_string(r.number) + " is taken by both \"" +
                               it->second + "\" and \"" + r.file + "\"");
  }
}

}  // namespace

std::optional<Book> LoadBook(const std::string& path, std::string* error) {
  namespace fs = std::filesystem;
  try {
    std::vector<fs::path> files;
    if (fs::is_directory(path)) {
      for (const auto& e : fs::directory_iterator(path))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
      // Fixes the order of the recipes in the book, and which of two clashing files gets the
      // blame.
      std::sort(files.begin(), files.end());
      if (files.empty()) throw std::runtime_error("no recipe files in " + path);
    } else {
      // A single path is taken whatever its extension. One that does not exist also lands here and
      // fails in ReadFile.
      files.push_back(path);
    }
    Book book;
    std::set<std::string> settingsSeen;
    for (const auto& file : files) ReadFile(file, book, settingsSeen);
    CheckUnique(book);
    return book;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

}  // namespace soundsynth
