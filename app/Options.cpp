/*
 * Turns the command line into an Options value in one pass from left to right, and gives up at the
 * first argument it cannot take, with a message in `error`. Flags stand alone, while the other
 * options pull the following argument through a shared lambda that also moves the loop on. A
 * repeated option overwrites its earlier value, except --set, which collects. Whether the named
 * files and scenes exist is not looked at here.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace tt::app {

// The default size is written out here and again in Options, so the two must change together.
const char* UsageText() {
  return R"(Usage: toytown [options]
  --headless            no window: an offscreen renderer and fixed 1/60 s frames
  --fullscreen          open the window full screen
  --frames N            stop after N frames
  --size WxH            the window's or the headless screen's size (default 1280x720)
  --screenshot FILE     write the last frame as PNG
  --screenshot-dir DIR  write a PNG every second of play into DIR
  --script FILE         play a timeline of touches (docs/script.md)
  --dump FILE           write every node as JSON after the last frame
  --lang zh|en          language of texts instead of the system's
  --set KEY=VALUE       override a setting (content/settings.json)
  --scene NAME          start in this content scene (content/scenes); default: the first
                        that content/scenes/index.json lists
  --content DIR         the content folder (default: the checkout's content/)
  --prefs FILE          keep the persisted keys in FILE instead of the per-user folder
  --validate            check every scene and prefab, then exit
  --help                this text
)";
}

namespace {

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "640x480x2" leaves "480x2" for the
// height and fails. `width` may already be written when the height is refused.
bool ParseSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto whole = [](std::string_view part, int& out) {
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
    // from_chars stops quietly at the first character that is no digit, so the end must be
    // compared too, or "720p" would pass as 720.
    return ec == std::errc() && end == part.data() + part.size() && out >= 16 && out <= 8192;
  };
  return whole(text.substr(0, x), width) && whole(text.substr(x + 1), height);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      // Moving `i` here keeps the loop from reading the value as an option. The argument is taken
      // as it stands, even if it begins with dashes.
      out = argv[++i];
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--validate") {
      o.validate = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on, so a wrong option further along still fails the whole line.
      o.help = true;
    } else if (a == "--frames") {
      std::string n;
      if (!value(n)) return std::nullopt;
      auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), o.frames);
      // Zero is accepted. Negative counts are refused because -1 in Options means that no count
      // was given.
      if (ec != std::errc() || end != n.data() + n.size() || o.frames < 0) {
        error = "--frames needs a whole number of frames, not '" + n + "'";
        return std::nullopt;
      }
    } else if (a == "--size") {
      std::string wh;
      if (!value(wh)) return std::nullopt;
      if (!ParseSize(wh, o.width, o.height)) {
        error = "--size needs WIDTHxHEIGHT in pixels (16 to 8192 each), not '" + wh + "'";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--screenshot-dir") {
      if (!value(o.screenshotDir)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--dump") {
      if (!value(o.dump)) return std::nullopt;
    } else if (a == "--set") {
      std::string kv;
      if (!value(kv)) return std::nullopt;
      // Only the presence of '=' is checked, and the pair is passed on whole, so "a=b=c" stays as
      // it is.
      if (kv.find('=') == std::string::npos) {
        error = "--set takes KEY=VALUE, not '" + kv + "'";
        return std::nullopt;
      }
      o.settings.push_back(kv);
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--prefs") {
      if (!value(o.prefs)) return std::nullopt;
    } else if (a == "--content") {
      if (!value(o.contentRoot)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(o.lang)) return std::nullopt;
      if (o.lang != "zh" && o.lang != "en") {
        error = "--lang takes zh or en, not '" + o.lang + "'";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + std::string(a) + "'";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace tt::app
