#pragma once
#include <string>
#include <string_view>

#include "engine/platform/PictureDecoder.h"

namespace tt {

/// PNG and JPEG bytes to RGBA pixels through SDL_image. The picture's size is read from
/// its header first, so a small file that declares a huge picture is refused before any
/// pixel is allocated.
bool DecodePicture(std::string_view bytes, DecodedPicture& out, std::string& error);

/// Largest picture side accepted from outside.
inline constexpr int kMaxPictureSide = 4096;

}  // namespace tt
