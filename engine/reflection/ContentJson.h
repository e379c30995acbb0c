#pragma once
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflection/JsonFwd.h"

namespace tt {

/// Where and why a content file failed to parse.
struct ParseError {
  std::string file;
  int line = 0;
  int column = 0;
  std::string reason;
  std::string ToString() const;
};

/// Parses JSON text; on failure fills `error` (with a 1-based line and column) and
/// returns nothing. Never throws.
std::optional<Json> ParseContent(std::string_view text, const std::string& file, ParseError* error);
/// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& out);
/// Reads and parses a content file; a missing file is reported as a parse error too.
std::optional<Json> LoadContentFile(const std::filesystem::path& path, ParseError* error);

/// The bounds of a file the player's machine keeps (prefs, setting overrides): anyone can
/// edit it, and what it holds is later written back by code that goes a call a level.
inline constexpr size_t kUserFileMaxBytes = 1 << 20;
inline constexpr int kUserFileMaxDepth = 64;
/// LoadContentFile within those bounds: a larger or deeper file is refused, with the
/// reason in `error`, before anything is built from it.
std::optional<Json> LoadUserFile(const std::filesystem::path& path, ParseError* error);

/// A content file that does not parse stops the program (after logging file, line and
/// reason). Tests and the validator replace the handler to keep running; null restores
/// the stop.
using FatalContentHandler = std::function<void(const ParseError&)>;
void SetFatalContentHandler(FatalContentHandler handler);
void ReportFatalContentError(const ParseError& error);

}  // namespace tt
