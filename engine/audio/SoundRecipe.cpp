/*
 * Turns recipe files into a RecipeBook, checking each value on the way. ReadRecipeBook picks the
 * files and ReadRecipeFile reads each into the same book, going down through ReadClip and
 * ReadLayer. All of them report through a Reader, which adds to the caller's problem list and
 * keeps its own count for the file. Reading goes on after most problems so one run shows many of
 * them, and comparing counts tells whether a given clip or layer was at fault.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/reflection/ContentJson.h"
#include "engine/reflection/FieldCodecs.h"

namespace tt {
namespace {

namespace fs = std::filesystem;

// Nothing a clip needs comes near a million (Hz, seconds or gain); a float-infinite or
// absurd value would make the synthesiser allocate or loop without end.
constexpr double kLargest = 1e6;
// Bounds a layer's start and duration and a clip's length. At the highest sample rate accepted,
// 96000, a clip of 60 seconds comes to 5,760,000 samples.
constexpr double kLongestClip = 60;  // seconds

// Reads one file's JSON, noting each problem with its JSON pointer.
class Reader {
 public:
  Reader(std::string file, std::vector<ContentProblem>& problems)
      : file_(std::move(file)), problems_(problems) {}

  // The list may already hold problems of other files, so the count is kept apart from its size.
  void Problem(const std::string& pointer, const std::string& message) {
    problems_.push_back({file_, pointer, message});
    ++count_;
  }
  int count() const { return count_; }

  /// Every key of `j` must be one of `known`; false (with a problem) when `j` is no object.
  bool Keys(const Json& j, const std::string& at, std::initializer_list<const char*> known,
            const char* what) {
    // The root object has an empty pointer, which is reported as "/".
    if (!j.is_object()) {
      Problem(at.empty() ? "/" : at,
              std::string("expected ") + what + ", got " + codec::JsonKind(j));
      return false;
    }
    // Unknown keys are reported but do not make the result false, so the known ones still get
    // read; the caller notices them through count().
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
        Problem(at + "/" + it.key(), "unknown key \"" + it.key() + "\"");
    return true;
  }

  /// A number within [lo, hi] (`lo` excluded when `above`); a missing key keeps `out`.
  bool Number(const Json& j, const std::string& at, const char* key, float& out, double lo,
              double hi, bool above = false, bool required = false) {
    // An optional key that is absent counts as success, so the struct's default stands. A required
    // one is reported on the object that lacks it, as there is no value to point at.
    auto it = j.find(key);
    if (it != j.end()) return Number(*it, at + "/" + key, out, lo, hi, above);
    if (required) Problem(at.empty() ? "/" : at, std::string("needs \"") + key + "\"");
    return !required;
  }
  bool Number(const Json& v, const std::string& pointer, float& out, double lo, double hi,
              bool above) {
    if (!v.is_number()) {
      Problem(pointer, "expected a number, got " + codec::JsonKind(v));
      return false;
    }
    double d = v.get<double>();
    // NaN fails every comparison and would slip past the range tests, so finiteness is tested
    // first. With `above` the lower bound itself is refused: for a duration, 0 is a problem and
    // 0.01 is accepted.
    if (!std::isfinite(d) || d < lo || d > hi || (above && d == lo)) {
      Problem(pointer, "the number " + v.dump() + " must be " + (above ? "above " : "from ") +
                           Text(lo) + (above ? " and at most " : " to ") + Text(hi));
      return false;
    }
    out = v.get<float>();
    return true;
  }

  // An absent key succeeds and keeps `out`. The JSON type decides what is whole, so 3.0 is refused
  // although its value is.
  template <class I>
  bool Integer(const Json& j, const std::string& at, const char* key, I& out, long long lo,
               long long hi) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    std::string pointer = at + "/" + key;
    bool whole = it->is_number_integer() || it->is_number_unsigned();
    if (!whole ||
        (it->is_number_unsigned() &&
         it->get<unsigned long long>() > static_cast<unsigned long long>(hi)) ||
        (!it->is_number_unsigned() && (it->get<long long>() < lo || it->get<long long>() > hi))) {
      Problem(pointer, "expected a whole number from " + std::to_string(lo) + " to " +
                           std::to_string(hi) + ", got " + it->dump());
      return false;
    }
    out = it->get<I>();
    return true;
  }

  bool String(const Json& j, const std::string& at, const char* key, std::string& out,
              bool required = false) {
    auto it = j.find(key);
    if (it == j.end()) {
      if (required) Problem(at.empty() ? "/" : at, std::string("needs \"") + key + "\"");
      return !required;
    }
    if (!it->is_string()) {
      Problem(at + "/" + key, "expected a string, got " + codec::JsonKind(*it));
      return false;
    }
    out = it->get<std::string>();
    return true;
  }

 private:
  // Prints whole bounds plainly, 60 rather than 60.000000. The 1e15 limit keeps the cast to long
  // long exact and free of overflow.
  static std::string Text(double v) {
    return v == std::floor(v) && std::fabs(v) < 1e15 ? std::to_string(static_cast<long long>(v))
                                                     : codec::NumberText(v);
  }

  std::string file_;
  std::vector<ContentProblem>& problems_;
  int count_ = 0;
};

// A clip's file is a path inside the clip folder, as the game's asset names are.
bool StaysInside(const std::string& file) {
  if (file.empty() || file.front() == '/' || file.back() == '/' ||
      file.find('\\') != std::string::npos)
    return false;
  // Whole path parts are compared, so "pool/../x" is refused while "a..b" is an ordinary name.
  for (const auto& part : fs::path(file))
    if (part == ".." || part == "." || part.empty()) return false;
  return true;
}

// Fills `l` and returns false if anything in the layer was reported. A bad value does not end the
// read, so `l` may be half filled then and is to be dropped.
bool ReadLayer(Reader& r, const Json& j, const std::string& at, SoundLayer& l) {
  const int before = r.count();
  if (!r.Keys(j, at,
              {"type", "wave", "start", "duration", "freq", "to", "harmonics", "vibratoRate",
               "vibratoDepth", "attack", "decay", "release", "gain", "lowpass", "highpass"},
              "a layer object"))
    return false;
  // "sine" stands in for an absent wave and passes the check below like a stated one. The type has
  // no such default and must be given.
  std::string type, wave = "sine";
  if (r.String(j, at, "type", type, /*required=*/true)) {
    if (type == "noise")
      l.kind = SoundLayer::Kind::Noise;
    else if (type != "tone")
      r.Problem(at + "/type", "unknown layer type \"" + type + "\" (one of: tone, noise)");
  }
  if (r.String(j, at, "wave", wave)) {
    if (wave == "triangle")
      l.wave = SoundLayer::Wave::Triangle;
    else if (wave != "sine")
      r.Problem(at + "/wave", "unknown wave \"" + wave + "\" (one of: sine, triangle)");
  }
  r.Number(j, at, "start", l.start, 0, kLongestClip);
  r.Number(j, at, "duration", l.duration, 0, kLongestClip, /*above=*/true, /*required=*/true);
  r.Number(j, at, "freq", l.freq, 0, kLargest, /*above=*/true);
  // Unlike `freq`, this may be 0, because 0 means the pitch stays at `freq`.
  r.Number(j, at, "to", l.to, 0, kLargest);
  if (auto h = j.find("harmonics"); h != j.end()) {
    if (!h->is_array()) {
      r.Problem(at + "/harmonics", "expected a list of numbers, got " + codec::JsonKind(*h));
    } else {
      // Sized up front so each number lands at its own index: entry 0 is partial 2, entry 1 is
      // partial 3. A bad entry stays 0, and its problem rejects the layer.
      l.harmonics.assign(h->size(), 0);
      for (size_t i = 0; i < h->size(); ++i)
        r.Number((*h)[i], at + "/harmonics/" + std::to_string(i), l.harmonics[i], 0, kLargest,
                 /*above=*/false);
    }
  }
  // These fields share the range 0 to 1,000,000, both ends included, so one loop writes them
  // through pointers.
  for (auto [key, value] : {std::pair{"vibratoRate", &l.vibratoRate},
                            {"vibratoDepth", &l.vibratoDepth},
                            {"attack", &l.attack},
                            {"decay", &l.decay},
                            {"release", &l.release},
                            {"gain", &l.gain},
                            {"lowpass", &l.lowpass},
                            {"highpass", &l.highpass}})
    r.Number(j, at, key, *value, 0, kLargest);
  // The count covers the whole file, so only its growth matters: 2 before and 3 after means this
  // layer added one.
  return r.count() == before;
}

bool ReadClip(Reader& r, const Json& j, const std::string& at, SoundRecipe& c) {
  const int before = r.count();
  if (!r.Keys(j, at, {"file", "number", "use", "seed", "length", "lowpass", "layers"},
              "a clip object"))
    return false;
  // The path is checked only when a string was read; a missing or mistyped one has been reported
  // already.
  if (r.String(j, at, "file", c.file, /*required=*/true) && !StaysInside(c.file))
    r.Problem(at + "/file",
              "\"" + c.file + "\" is not a path inside the clip folder (names joined by '/')");
  // A negative number is refused, so -1 can only come from an absent key.
  r.Integer(j, at, "number", c.number, 0, std::numeric_limits<int>::max());
  r.String(j, at, "use", c.use);
  // The upper limit is the field's own maximum, 4294967295, so the stored seed cannot wrap.
  r.Integer(j, at, "seed", c.seed, 0, std::numeric_limits<uint32_t>::max());
  r.Number(j, at, "length", c.length, 0, kLongestClip, /*above=*/true, /*required=*/true);
  r.Number(j, at, "lowpass", c.lowpass, 0, kLargest);
  auto layers = j.find("layers");
  if (layers == j.end()) {
    r.Problem(at, "needs \"layers\"");
  } else if (!layers->is_array() || layers->empty()) {
    r.Problem(at + "/layers",
              "expected a list of at least one layer, got " +
                  (layers->is_array() ? "an empty list" : codec::JsonKind(*layers)));
  } else {
    // A bad layer is left out here, but its problem also raises the count and so rejects the whole
    // clip. Later layers are still read for their own problems.
    for (size_t i = 0; i < layers->size(); ++i) {
      SoundLayer l;
      if (ReadLayer(r, (*layers)[i], at + "/layers/" + std::to_string(i), l))
        c.layers.push_back(std::move(l));
    }
  }
  return r.count() == before;
}

}  // namespace

// The pointer leads into `recipes`, so adding a recipe may leave it dangling; don't hold it across
// a push_back.
const SoundRecipe* RecipeBook::Find(const std::string& file) const {
  for (const SoundRecipe& r : recipes)
    if (r.file == file) return &r;
  return nullptr;
}

bool ReadRecipeFile(const fs::path& file, RecipeBook& book, std::vector<ContentProblem>& problems) {
  ParseError err;
  auto json = LoadContentFile(file, &err);
  if (!json) {
    AddParseProblem(err, problems);
    return false;
  }
  const std::string name = file.string();
  Reader r(name, problems);
  if (!r.Keys(*json, "", {"sampleRate", "targetRms", "peakLimit", "clips"}, "an object of clips"))
    return false;
  // A setting stated in two files would make the mix depend on the order they are read.
  for (const char* key : {"sampleRate", "targetRms", "peakLimit"}) {
    if (!json->contains(key)) continue;
    // emplace leaves an existing entry alone, so `it` then names the file that stated the setting
    // first. Comparing names lets the same file be read again without clashing with itself.
    auto [it, fresh] = book.settingSources.emplace(key, name);
    if (!fresh && it->second != name)
      r.Problem(std::string("/") + key, std::string(key) + " is set in " + it->second + " too");
  }
  r.Integer(*json, "", "sampleRate", book.sampleRate, 8000, 96000);
  r.Number(*json, "", "targetRms", book.targetRms, 0, 1, /*above=*/true);
  r.Number(*json, "", "peakLimit", book.peakLimit, 0, 1, /*above=*/true);
  auto clips = json->find("clips");
  if (clips != json->end() && !clips->is_array()) {
    r.Problem("/clips", "expected a list of clips, got " + codec::JsonKind(*clips));
    return false;
  }
  // A file may hold mix settings alone.
  if (clips == json->end()) return r.count() == 0;
  for (size_t i = 0; i < clips->size(); ++i) {
    const std::string at = "/clips/" + std::to_string(i);
    SoundRecipe c;
    c.source = name;
    // Only this clip is skipped; the rest are still read. A rejected clip never enters the book,
    // so its file name and number stay free for later ones.
    if (!ReadClip(r, (*clips)[i], at, c)) continue;
    // Rooms choose their own files and numbers, so a clash between two rooms shows only here.
    if (const SoundRecipe* other = book.Find(c.file)) {
      r.Problem(at + "/file", "the clip \"" + c.file + "\" is made by " + other->source + " too");
      continue;
    }
    // Clips without a number hold -1 and never match, so many can share the book. Two clips both
    // numbered 6 clash, and the first one read keeps the number.
    auto taken = std::find_if(book.recipes.begin(), book.recipes.end(), [&](const SoundRecipe& o) {
      return c.number >= 0 && o.number == c.number;
    });
    if (taken != book.recipes.end()) {
      r.Problem(at + "/number", "sound number " + std::to_string(c.number) + " is taken by \"" +
                                    taken->file + "\" of " + taken->source + " too");
      continue;
    }
    book.recipes.push_back(std::move(c));
  }
  // Counts this file's problems alone, so faults in earlier files don't make it false.
  return r.count() == 0;
}

RecipeBook ReadRecipeBook(const fs::path& path, std::vector<ContentProblem>& problems) {
  RecipeBook book;
  std::vector<fs::path> files;
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    for (const auto& e : fs::directory_iterator(path, ec))
      if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified. Sorting makes the same file come first in each run, so a
    // clash is blamed on the same one.
    std::sort(files.begin(), files.end());
    if (files.empty()) problems.push_back({path.string(), "", "no recipe files (*.json) in it"});
  } else {
    files.push_back(path);
  }
  // The result can be ignored because each failure is already in `problems`; a bad file does not
  // keep the others from being read.
  for (const auto& file : files) ReadRecipeFile(file, book, problems);
  return book;
}

}  // namespace tt
