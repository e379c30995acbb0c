#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

/// A downloaded picture turned into pixels: RGBA, rows from the top.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

/// Turns the bytes of a PNG or JPEG file into pixels; false with `error` set when the
/// bytes are no picture. Called on a background thread, so it must touch no shared state.
/// The SDL layer installs the real one (engine/sdl/SdlPictureDecoder).
using PictureDecoder =
    std::function<bool(std::string_view bytes, DecodedPicture& out, std::string& error)>;

}  // namespace tt
