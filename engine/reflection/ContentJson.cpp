/*
 * Turns JSON text and files into `Json` values, and failures into a ParseError with a reason
 * instead of an exception. Both loaders read the whole file and end in ParseContent; the one for
 * user files checks size first, then nesting. A failure is only returned here: it is up to the
 * caller to pass it to ReportFatalContentError, which logs it and runs the one process-wide
 * handler.
 */
#include "engine/reflection/ContentJson.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace tt {
namespace {

void StopProgram(const ParseError&) { std::exit(2); }

// The function-local static is built on the first call, so static initialisers can already use it.
FatalContentHandler& FatalHandler() {
  static FatalContentHandler handler = StopProgram;
  return handler;
}

// nlohmann reports a byte offset one past the offending character.
void OffsetToLineColumn(std::string_view text, size_t offset, int& line, int& column) {
  line = 1;
  column = 1;
  if (offset > 0) --offset;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
}

// Where arrays and objects first nest deeper than `maxDepth` (outside strings), or npos.
size_t TooDeepAt(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With `maxDepth` 2, "[[[" returns 2, the index of the third bracket; exactly `maxDepth`
      // levels still pass.
      if (++depth > maxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::string ParseError::ToString() const {
  std::ostringstream s;
  s << file << ":" << line << ":" << column << ": " << reason;
  return s.str();
}

std::optional<Json> ParseContent(std::string_view text, const std::string& file,
                                 ParseError* error) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    if (error) {
      error->file = file;
      OffsetToLineColumn(text, e.byte, error->line, error->column);
      std::string what = e.what();
      // Drop nlohmann's "[json.exception.parse_error.101] parse error at line 1, column 2: ".
      auto colon = what.find(": ");
      error->reason = colon == std::string::npos ? what : what.substr(colon + 2);
    }
    return std::nullopt;
  } catch (const Json::exception& e) {
    // A number too large for a double ("1e999") is reported as out of range, without a
    // position; the number is quoted in the message, so it is found in the text.
    if (error) {
      std::string what = e.what();
      error->file = file;
      // Skips the bracketed exception id and the space after it; a message without ']' is kept
      // whole.
      error->reason = what.substr(what.find(']') == std::string::npos ? 0 : what.find(']') + 2);
      size_t open = what.find('\'');
      size_t close = open == std::string::npos ? open : what.find('\'', open + 1);
      size_t at = close == std::string::npos ? std::string_view::npos
                                             : text.find(what.substr(open + 1, close - open - 1));
      OffsetToLineColumn(text, at == std::string_view::npos ? 0 : at + 1, error->line,
                         error->column);
    }
    return std::nullopt;
  }
}

bool ReadWholeFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return false;
  // Assigned only after a good read, so a failure leaves `out` as it was.
  out = s.str();
  return true;
}

std::optional<Json> LoadContentFile(const std::filesystem::path& path, ParseError* error) {
  std::string text;
  if (!ReadWholeFile(path, text)) {
    // Line and column 0 mark an error that has no position in the text.
    if (error) *error = {path.string(), 0, 0, "cannot be read"};
    return std::nullopt;
  }
  return ParseContent(text, path.string(), error);
}

std::optional<Json> LoadUserFile(const std::filesystem::path& path, ParseError* error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // When the size cannot be had, this check is skipped and the read below decides.
  if (!ec && size > kUserFileMaxBytes) {
    if (error)
      *error = {path.string(), 0, 0,
                "is larger than " + std::to_string(kUserFileMaxBytes) + " bytes"};
    return std::nullopt;
  }
  std::string text;
  if (!ReadWholeFile(path, text)) {
    if (error) *error = {path.string(), 0, 0, "cannot be read"};
    return std::nullopt;
  }
  size_t at = TooDeepAt(text, kUserFileMaxDepth);
  if (at != std::string_view::npos) {
    if (error) {
      *error = {path.string(), 0, 0,
                "nests deeper than " + std::to_string(kUserFileMaxDepth) + " levels"};
      OffsetToLineColumn(text, at + 1, error->line, error->column);
    }
    return std::nullopt;
  }
  return ParseContent(text, path.string(), error);
}

void SetFatalContentHandler(FatalContentHandler handler) {
  FatalHandler() = handler ? std::move(handler) : FatalContentHandler(StopProgram);
}

void ReportFatalContentError(const ParseError& error) {
  Log::Error("content file does not parse: ", error.ToString());
  // A replacement handler may return, and then so does this call; the default exits with status 2.
  FatalHandler()(error);
}

}  // namespace tt
