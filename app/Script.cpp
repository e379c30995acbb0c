#include "app/Script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tt::app {
namespace {

/// The line's words; a word in double quotes may hold spaces ("Run/Main Camera"). False
/// when a quote is left open.
bool Words(std::string_view line, std::vector<std::string>& out) {
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  size_t i = 0;
  for (;;) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i == line.size()) return true;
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
  errno = 0;
  out = std::strtof(s.c_str(), &end);
  return errno == 0 && end == s.c_str() + s.size() && std::isfinite(out);
}

/// Fills `step` from the words after "at <frame>"; the problem when they are wrong.
std::string ParseCommand(const std::vector<std::string>& w, ScriptStep& step) {
  const std::string& verb = w[2];
  size_t n = w.size() - 3;
  if (verb == "down" || verb == "move" || verb == "up") {
    step.kind = verb == "down" ? ScriptStep::Kind::Down
                : verb == "up" ? ScriptStep::Kind::Up
                               : ScriptStep::Kind::Move;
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
    if (n == 3 && (!ToInt(w[5], step.dragFrames) || step.dragFrames < 1))
      return "the drag's frames must be a whole number from 1, not '" + w[5] + "'";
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

std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string& error) {
  std::vector<ScriptStep> steps;
  std::istringstream in{std::string(text)};
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> w;
    bool quotesClosed = Words(line, w);
    if (w.empty() && quotesClosed) continue;
    ScriptStep step;
    step.line = lineNo;
    std::string problem;
    if (!quotesClosed)
      problem = "a quote is not closed";
    else if (w[0] != "at" || w.size() < 3)
      problem = "a step reads 'at <frame> <command> ...'";
    else if (!ToInt(w[1], step.frame) || step.frame < 0)
      problem = "the frame must be a whole number from 0, not '" + w[1] + "'";
    else
      problem = ParseCommand(w, step);
    if (!problem.empty()) {
      error = "line " + std::to_string(lineNo) + ": " + problem + " (\"" + line + "\")";
      return std::nullopt;
    }
    steps.push_back(step);
  }
  std::stable_sort(steps.begin(), steps.end(),
                   [](const ScriptStep& a, const ScriptStep& b) { return a.frame < b.frame; });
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
  auto steps = ParseScript(text.str(), error);
  if (!steps) error = path + ": " + error;
  return steps;
}

}  // namespace tt::app
