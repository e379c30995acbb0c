/*
 * Turns the text of a play script into steps with absolute frame numbers. LoadScript reads the
 * file and ParseScript splits it into lines, which a Layout walks with a cursor holding the frame
 * reached so far, while ParseCommand fills in what each step does. How long a loop over places
 * lasts is unknown until the places are, so the layout stops there with one EachPlace step, and
 * LayOutPlaces later lays out the lines that step kept. Problems travel up as strings, where an
 * empty one means all is well.
 */
#include "app/Script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tt::app {
namespace {

/// The line's words; a word in double quotes may hold spaces ("Run/Main Camera"). False
/// when a quote is left open.
bool Words(std::string_view line, std::vector<std::string>& out) {
  // isspace is undefined for negative values, which the bytes of non-ASCII text have where char is
  // signed, hence the cast.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  size_t i = 0;
  for (;;) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size()) return true;
    // A quote counts only at the start of a word; further in, it is an ordinary character. The
    // quotes themselves are dropped, and an empty pair gives an empty word.
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      out.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      size_t end = i;
      while (end < line.size() && !blank(line[end])) ++end;
      out.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
}

// The whole string must be used up, so "12a" and an empty string fail. `out` may still have been
// changed by then, as "12a" leaves 12 in it.
bool ToInt(const std::string& s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

bool ToFloat(const std::string& s, float& out) {
  // strtof rather than from_chars, which the browser build's C++ library has for integers
  // only; the script's numbers are plain decimals, read in the C locale either way.
  if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '-' || s[0] == '.'))
    return false;
  char* end = nullptr;
  // strtof sets errno on a range error but does not clear it on success, so an old error would
  // make a good number fail.
  errno = 0;
  out = std::strtof(s.c_str(), &end);
  // "-inf" gets past the first-character test above, so the finite check is what refuses it.
  return errno == 0 && end == s.c_str() + s.size() && std::isfinite(out);
}

/// Fills `step` from the words after "at <frame>" or "after <frames>"; the problem when they
/// are wrong.
std::string ParseCommand(const std::vector<std::string>& w, ScriptStep& step) {
  // Needs at least three words, which Layout::Line checks before calling.
  const std::string& verb = w[2];
  size_t n = w.size() - 3;
  if (verb == "down" || verb == "move" || verb == "up") {
    step.kind = verb == "down" ? ScriptStep::Kind::Down
                : verb == "up" ? ScriptStep::Kind::Up
                               : ScriptStep::Kind::Move;
    // "down 0 10 20" has three words after the verb and its point starts at w[4]; "down 0 world
    // 1.5 2" has four and starts at w[5]. Four words without "world" fail the count below.
    step.world = n == 4 && w[4] == "world";
    if (n != (step.world ? 4u : 3u)) return verb + " takes <finger> [world] <x> <y>";
    if (!ToInt(w[3], step.finger) || step.finger < 0)
      return "the finger must be a whole number from 0, not '" + w[3] + "'";
    size_t x = step.world ? 5 : 4;
    if (!ToFloat(w[x], step.point.x) || !ToFloat(w[x + 1], step.point.y))
      return "the point must be two numbers, not '" + w[x] + " " + w[x + 1] + "'";
    return "";
  }
  if (verb == "cancel") {
    // The system took the touch away (a call, a gesture of its own): no position.
    if (n != 1) return "cancel takes <finger>";
    step.kind = ScriptStep::Kind::Cancel;
    if (!ToInt(w[3], step.finger) || step.finger < 1)
      return "the finger must be a whole number from 1 (the mouse is not cancelled), not '" + w[3] +
             "'";
    return "";
  }
  if (verb == "screenshot") {
    if (n != 1) return "screenshot takes one file name";
    step.kind = ScriptStep::Kind::Screenshot;
    step.file = w[3];
    return "";
  }
  if (verb == "drag") {
    if (n != 2 && n != 3) return "drag takes <nodePathA> <nodePathB> [frames]";
    step.kind = ScriptStep::Kind::Drag;
    step.from = w[3];
    step.to = w[4];
    // Without the third word the step keeps the default of 30 frames from ScriptStep.
    if (n == 3 && (!ToInt(w[5], step.dragFrames) || step.dragFrames < 1))
      return "the drag's frames must be a whole number from 1, not '" + w[5] + "'";
    return "";
  }
  if (verb == "tap") {
    if (n != 1) return "tap takes <nodePath>";
    step.kind = ScriptStep::Kind::Tap;
    step.from = w[3];
    return "";
  }
  if (verb == "wait") {
    if (n != 0) return "wait takes nothing";
    step.kind = ScriptStep::Kind::Wait;
    return "";
  }
  if (verb == "key") {
    static const std::pair<const char*, Key> kKeys[] = {{"left", Key::LeftArrow},
                                                        {"right", Key::RightArrow},
                                                        {"up", Key::UpArrow},
                                                        {"down", Key::DownArrow}};
    if (n != 2 || (w[4] != "down" && w[4] != "up"))
      return "key takes <left|right|up|down> <down|up>";
    auto it =
        std::find_if(std::begin(kKeys), std::end(kKeys), [&](auto& k) { return w[3] == k.first; });
    if (it == std::end(kKeys)) return "unknown key '" + w[3] + "'";
    step.kind = ScriptStep::Kind::Key;
    step.key = it->second;
    step.keyDown = w[4] == "down";
    return "";
  }
  return "unknown command '" + verb + "'";
}

}  // namespace

namespace {

/// Lays lines out one after another from `cursor`, each `after` counting from the step
/// before. Inside a loop `place` is the place visited; a loop met here ends the layout
/// with an EachPlace step that keeps the rest for later.
class Layout {
 public:
  Layout(std::string folder, std::vector<ScriptStep>& out)
      : folder_(std::move(folder)), out_(out) {}

  // The frame of the latest step laid out. It is open to callers because a layout of a loop's
  // lines has to begin at the loop's frame instead of 0.
  int cursor = 0;
  /// The problem of the first wrong line, with the line's number; empty when all are good.
  std::string LayOut(const std::vector<ScriptLine>& lines, const ScriptPlace* place, bool afterLoop,
                     int depth = 0);

 private:
  std::string Line(const std::vector<ScriptLine>& lines, size_t& i, const ScriptPlace* place,
                   bool afterLoop, int depth, bool& stop);
  std::string Include(const std::string& file, const ScriptPlace* place, int depth);

  // Empty when the script came as bare text; includes are refused then.
  std::string folder_;
  // Owned by the caller, and must outlive this object.
  std::vector<ScriptStep>& out_;
};

// Serves only to check a loop's lines before the real places are known. Files named after it need
// not exist, since Include passes over a missing file inside a loop.
const ScriptPlace kAnyPlace{"Place", "Run/entrances/Door", 1};

// The door goes in with quotes around it, so a path with spaces stays one word for Words. The
// number is padded to two digits, 3 becoming "03". Each search resumes behind the inserted value,
// so a value that contains its own marker cannot repeat forever.
std::string Substituted(std::string text, const ScriptPlace& place) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", place.number);
  const std::pair<const char*, std::string> vars[] = {
      {"{place}", place.name}, {"{door}", "\"" + place.door + "\""}, {"{n}", number}};
  for (const auto& [name, value] : vars)
    for (size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + value.size()))
      text.replace(at, std::string_view(name).size(), value);
  return text;
}

// Blank and comment lines are kept and counted, so the numbers in messages match the file as an
// editor shows it.
std::vector<ScriptLine> Lines(std::string_view text) {
  std::vector<ScriptLine> out;
  std::istringstream in{std::string(text)};
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) out.push_back({++lineNo, line});
  return out;
}

// Steps laid out before a wrong line stay in the output: ParseScript throws them away,
// LayOutPlaces keeps them.
std::string Layout::LayOut(const std::vector<ScriptLine>& lines, const ScriptPlace* place,
                           bool afterLoop, int depth) {
  for (size_t i = 0; i < lines.size(); ++i) {
    bool stop = false;
    std::string problem = Line(lines, i, place, afterLoop, depth, stop);
    if (!problem.empty()) return problem;
    if (stop) break;
  }
  return "";
}

std::string Layout::Line(const std::vector<ScriptLine>& lines, size_t& i, const ScriptPlace* place,
                         bool afterLoop, int depth, bool& stop) {
  std::string line = place ? Substituted(lines[i].text, *place) : lines[i].text;
  // The cut comes before the split into words, so a '#' inside quotes starts a comment too.
  if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  auto fail = [&](const std::string& problem) {
    return "line " + std::to_string(lines[i].line) + ": " + problem + " (\"" + line + "\")";
  };
  std::vector<std::string> w;
  if (!Words(line, w)) return fail("a quote is not closed");
  if (w.empty()) return "";
  if (w[0] == "each") {
    if (w.size() != 2 || w[1] != "place") return fail("a loop reads 'each place'");
    if (place || depth > 0)
      return fail("a loop over the places holds no other and is not included");
    auto rest = std::make_shared<ScriptRest>();
    rest->folder = folder_;
    size_t end = i + 1;
    // Loops do not nest, so the first line holding just "end" closes this one. A line with an open
    // quote is passed over here and reported by the check below.
    for (; end < lines.size(); ++end) {
      std::vector<std::string> e;
      std::string text = lines[end].text.substr(0, lines[end].text.find('#'));
      if (Words(text, e) && e.size() == 1 && e[0] == "end") break;
    }
    if (end == lines.size()) return fail("'each place' has no 'end'");
    rest->body.assign(lines.begin() + i + 1, lines.begin() + end);
    rest->after.assign(lines.begin() + end + 1, lines.end());
    // Checked now with a stand-in place, so that a wrong line stops before the start.
    std::vector<ScriptStep> scratch;
    Layout check(folder_, scratch);
    check.cursor = cursor;
    std::string problem = check.LayOut(rest->body, &kAnyPlace, false);
    // A further loop among these lines runs through this same branch and checks its own remainder,
    // so one parse covers the script to its end.
    if (problem.empty()) problem = check.LayOut(rest->after, nullptr, true);
    if (!problem.empty()) return problem;
    ScriptStep step;
    step.line = lines[i].line;
    step.frame = cursor;
    step.kind = ScriptStep::Kind::EachPlace;
    step.rest = std::move(rest);
    out_.push_back(std::move(step));
    // The remaining lines now belong to `rest`; going on would lay them out a second time.
    stop = true;
    return "";
  }
  if (w[0] == "end") return fail("'end' without 'each place'");
  if (w[0] == "include") {
    if (w.size() != 2) return fail("include takes one file name");
    std::string problem = Include(w[1], place, depth);
    return problem.empty() ? "" : fail(problem);
  }
  ScriptStep step;
  step.line = lines[i].line;
  int frames = 0;
  if ((w[0] != "at" && w[0] != "after") || w.size() < 3)
    return fail("a step reads 'at <frame> <command> ...' or 'after <frames> <command> ...'");
  if (!ToInt(w[1], frames) || frames < 0)
    return fail("the frame must be a whole number from 0, not '" + w[1] + "'");
  // The frames taken by a loop depend on the number of places, so an absolute frame has no fixed
  // relation to these steps.
  if (w[0] == "at" && (place || afterLoop))
    return fail("in and after a loop over the places, steps count with 'after'");
  if (std::string problem = ParseCommand(w, step); !problem.empty()) return fail(problem);
  // "at 100" followed by "after 30" gives frame 130. A later "at 50" moves the cursor back, and
  // the final sort puts the steps in order.
  cursor = w[0] == "at" ? frames : cursor + frames;
  step.frame = cursor;
  out_.push_back(std::move(step));
  return "";
}

// Works on this same layout, so the cursor runs on: an "after" behind the include counts from the
// included file's last step. Nested includes are also looked up in the main script's folder, since
// `folder_` does not change.
std::string Layout::Include(const std::string& file, const ScriptPlace* place, int depth) {
  if (folder_.empty()) return "include needs the script to be read from a file";
  // The script itself is depth 0, so a chain of eight included files is still read.
  if (depth >= 8) return "includes nest deeper than 8 (does a script include itself?)";
  std::ifstream in(folder_ + "/" + file);
  if (!in) {
    // A place with no steps of its own brings no file; elsewhere the file must be there.
    if (place) return "";
    return "cannot read the included script " + file;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string problem = LayOut(Lines(text.str()), place, false, depth + 1);
  // The caller adds its own line in front, so a message leads from the outer script inwards to the
  // wrong line.
  return problem.empty() ? "" : file + ": " + problem;
}

void SortByFrame(std::vector<ScriptStep>& steps) {
  // Stability matters: a press and a release written for the same frame must not swap.
  std::stable_sort(steps.begin(), steps.end(),
                   [](const ScriptStep& a, const ScriptStep& b) { return a.frame < b.frame; });
}

}  // namespace

std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string& error,
                                                   const std::string& folder) {
  std::vector<ScriptStep> steps;
  Layout layout(folder, steps);
  if (std::string problem = layout.LayOut(Lines(text), nullptr, false); !problem.empty()) {
    error = problem;
    return std::nullopt;
  }
  SortByFrame(steps);
  return steps;
}

std::vector<ScriptStep> LayOutPlaces(const ScriptRest& rest, int from,
                                     const std::vector<ScriptPlace>& places, std::string& error) {
  std::vector<ScriptStep> steps;
  Layout layout(rest.folder, steps);
  layout.cursor = from;
  // From frame 100, a body of two "after 10" lines gives 110 and 120 for the first place, 130 and
  // 140 for the second, and the lines after the loop count from 140. A problem in one place does
  // not stop the next; `error` ends up with the latest and is untouched if there is none.
  for (const ScriptPlace& place : places)
    if (std::string problem = layout.LayOut(rest.body, &place, false); !problem.empty())
      error = problem;
  if (std::string problem = layout.LayOut(rest.after, nullptr, true); !problem.empty())
    error = problem;
  SortByFrame(steps);
  return steps;
}

std::optional<std::vector<ScriptStep>> LoadScript(const std::string& path, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read the script " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent folder, and an empty one would make ParseScript refuse
  // includes, so "." stands for the working directory.
  auto steps = ParseScript(text.str(), error, folder.empty() ? "." : folder);
  if (!steps) error = path + ": " + error;
  return steps;
}

}  // namespace tt::app
