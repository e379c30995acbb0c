// Usage: artcheck <content dir> [png out dir]
// Fails (exit 1) when a picture does not load, renders empty, lacks a matching viewBox,
// or uses colour syntax or SVG features the game's reader does not handle.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
  // which SourceProblems then reports for its missing size and viewBox.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Problems a picture's source text has with the reader's limits; empty when none.
std::vector<std::string> SourceProblems(const std::string& text) {
  std::vector<std::string> problems;
  static const char* const kForbidden[] = {"<text",     "<filter", "<mask",  "<use",    "<style",
                                           "<clipPath", "class=",  "<image", "<pattern"};
  // A plain substring search: a name inside an XML comment counts too, and "<text" also catches
  // "<textPath". Each entry is reported at most once per picture.
  for (const char* tag : kForbidden) {
    if (text.find(tag) != std::string::npos) problems.push_back(std::string("uses ") + tag);
  }
  // The "re" delimiter is needed because the pattern itself contains )", which would end a plain
  // raw string.
  static const std::regex kColour(R"re((fill|stroke|stop-color)\s*=\s*"([^"]*)")re");
  static const std::regex kHex(R"re(#[0-9a-f]{6}|none|url\(#[A-Za-z0-9_]+\))re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kColour);
       it != std::sregex_iterator(); ++it) {
    const std::string value = (*it)[2];
    // The whole value has to match: "#ffcc00" and "none" pass, while "#FFCC00", "#fc0" and "red"
    // are reported.
    if (!std::regex_match(value, kHex)) problems.push_back("colour '" + value + "'");
  }
  static const std::regex kSize(
      R"re(<svg[^>]*width="(\d+)"[^>]*height="(\d+)"[^>]*viewBox="0 0 (\d+) (\d+)")re");
  std::smatch size;
  // Width and height must be bare whole numbers, so "64px" finds no match. The [^>]* parts keep
  // the match inside the opening svg tag.
  if (!std::regex_search(text, size, kSize)) {
    problems.push_back("no width/height/viewBox in that order");
  } else if (size[1] != size[3] || size[2] != size[4]) {
    problems.push_back("viewBox does not match width/height");
  }
  return problems;
}

// Share of pixels that are not fully transparent.
double CoveredShare(SDL_Surface* picture) {
  // RGBA32 puts alpha in the fourth byte on either byte order, which x * 4 + 3 below relies on. A
  // failed conversion returns 0 and so counts as an empty picture.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return 0.0;
  long covered = 0;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) covered += row[x * 4 + 3] != 0 ? 1 : 0;
  }
  SDL_UnlockSurface(rgba);
  const double share = static_cast<double>(covered) / (static_cast<double>(rgba->w) * rgba->h);
  SDL_FreeSurface(rgba);
  return share;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: artcheck <content dir> [png out dir]\n");
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path pngRoot = argc > 2 ? fs::path(argv[2]) : fs::path();
  if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
    return 2;
  }
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg")
      files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  int failures = 0;
  for (const fs::path& file : files) {
    std::vector<std::string> problems = SourceProblems(ReadText(file));
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    if (picture == nullptr) {
      problems.push_back(std::string("does not load: ") + IMG_GetError());
    } else {
      // A 64 by 64 picture has 4096 pixels, so 8 covered ones (0.00195) are reported and 9
      // (0.0022) pass.
      if (CoveredShare(picture) < 0.002) problems.push_back("renders (almost) empty");
      if (!pngRoot.empty()) {
        // Keeps the subfolder below the root, so a/b.svg becomes a/b.png under the output folder.
        fs::path out = pngRoot / fs::relative(file, root);
        out.replace_extension(".png");
        fs::create_directories(out.parent_path());
        IMG_SavePNG(picture, out.string().c_str());
      }
      SDL_FreeSurface(picture);
    }
    for (const std::string& problem : problems) {
      std::printf("%s: %s\n", file.string().c_str(), problem.c_str());
    }
    // Counts pictures, not problems: one with three problems adds 1.
    failures += problems.empty() ? 0 : 1;
  }
  std::printf("%zu pictures checked, %d with problems\n", files.size(), failures);
  IMG_Quit();
  SDL_Quit();
  return failures == 0 ? 0 : 1;
}
