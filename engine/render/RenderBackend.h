#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace tt {

class Texture;

/// One textured quad in target pixels (origin top-left, y down).
struct SpriteDraw {
  const Texture* texture = nullptr;
  Rect source;      ///< texture pixels at the texture's natural size
  Rect dest;        ///< the quad before rotation
  float angle = 0;  ///< degrees clockwise on the target, about `center`
  Vec2 center;      ///< rotation centre, relative to dest's top-left
  bool flipX = false;
  bool flipY = false;
  Color color;  ///< multiplies the texture's colour and alpha
};

/// RGBA8 pixels, rows from the top.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  Color At(int x, int y) const;
};

/// Where frames are drawn: a window, an offscreen surface, or nothing. The render
/// service drives it; nothing else needs to.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual void BeginFrame(Color clear) = 0;
  /// Restricts the following draws to `rect` (target pixels); null lifts the limit.
  virtual void SetClip(const Rect* rect) = 0;
  virtual void DrawSprite(const SpriteDraw& draw) = 0;
  virtual void EndFrame() = 0;
  /// Makes the picture `draw` would need ready for a later frame, without drawing it;
  /// returns at once, the work done off the frame. With `keep` the picture stays made for
  /// good (a picture to keep warm), else it may be dropped when unused. Back ends that make
  /// nothing ignore it.
  virtual void Prepare(const SpriteDraw& draw, bool keep) {}
  /// The texture's pictures, if kept warm, may be dropped again once unused.
  virtual void LetGo(const Texture& texture) {}
  /// Waits until every picture asked for so far is made (start-up, tests).
  virtual void FinishPreparing() {}
  /// True when the draw's picture is made and leaves nothing behind it showing through
  /// (every pixel wholly opaque); false when unknown.
  virtual bool IsOpaque(const SpriteDraw& draw) { return false; }
  /// The last frame drawn. False (and logged) when the back end cannot read back.
  virtual bool ReadPixels(PixelImage& out) = 0;
  virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

}  // namespace tt
