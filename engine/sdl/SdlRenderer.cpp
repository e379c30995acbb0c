#include "engine/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/base/Log.h"

namespace tt {
namespace {

// SVG rasterisations grow in steps of a quarter octave (about 19 %), so a tween that
// scales a sprite rasterises it a handful of times, not every frame.
constexpr int kBucketsPerOctave = 4;
// A rasterisation is at most this long on its long side, its shape kept: a sprite scaled
// far past the screen is drawn softer from it instead of from a giant texture.
constexpr int kMaxTextureSide = 4096;
// A draw this many times the view's size is cut to what can show before SDL sees it: its
// software renderer builds a surface of the whole destination first (gigabytes for a
// sprite scaled far up).
constexpr float kClipBeyond = 2;
// A rasterisation not drawn for this many frames is dropped.
constexpr int kUnusedFrames = 600;

int BucketFor(float scale) {
  return static_cast<int>(std::ceil(std::log2(std::max(scale, 1e-3f)) * kBucketsPerOctave - 1e-4f));
}

/// The scale a texture is rasterised at for a draw that needs `scale` (NaN and infinity
/// take the cap).
float CappedScale(const Texture& texture, float scale) {
  const int side = std::max(texture.width(), texture.height());
  const float cap = side > 0 ? static_cast<float>(kMaxTextureSide) / side : 1;
  return scale < cap ? scale : cap;
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

/// Cuts a draw to the part of it that `view` can show: `src` (texture pixels, whole) and
/// `dst` shrink together and the rotation stays about the same point of the target. False
/// when nothing of it shows.
bool CutToView(SDL_Rect& src, SDL_FRect& dst, SDL_FPoint& center, double angle, bool flipX,
               bool flipY, const SDL_Rect& view) {
  const double a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
  const double px = dst.x + center.x, py = dst.y + center.y;
  // The view's corners in the quad's own frame, before rotation.
  double u0 = INFINITY, u1 = -INFINITY, v0 = INFINITY, v1 = -INFINITY;
  for (int i = 0; i < 4; ++i) {
    double x = (i & 1 ? view.x + view.w : view.x) - px;
    double y = (i & 2 ? view.y + view.h : view.y) - py;
    double u = center.x + c * x + s * y, v = center.y - s * x + c * y;
    u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
  }
  // To whole texture pixels (a part pixel rounded would shift the picture by up to half a
  // pixel, many screen pixels at such a scale), then back to the quad.
  auto cut = [](double lo, double hi, double size, bool flip, int& start, int& length, float& outLo,
                float& outHi) {
    lo = std::clamp(lo / size, 0.0, 1.0), hi = std::clamp(hi / size, 0.0, 1.0);
    if (hi <= lo) return false;
    if (flip) std::tie(lo, hi) = std::pair(1 - hi, 1 - lo);
    int first = start + static_cast<int>(std::floor(lo * length));
    int last = start + static_cast<int>(std::ceil(hi * length));
    double f0 = static_cast<double>(first - start) / length;
    double f1 = static_cast<double>(last - start) / length;
    if (flip) std::tie(f0, f1) = std::pair(1 - f1, 1 - f0);
    start = first, length = last - first;
    outLo = static_cast<float>(f0 * size), outHi = static_cast<float>(f1 * size);
    return length > 0;
  };
  float x0, x1, y0, y1;
  if (!cut(u0, u1, dst.w, flipX, src.x, src.w, x0, x1) ||
      !cut(v0, v1, dst.h, flipY, src.y, src.h, y0, y1))
    return false;
  dst = {dst.x + x0, dst.y + y0, x1 - x0, y1 - y0};
  center = {center.x - x0, center.y - y0};
  return true;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer, nullptr) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error("Cannot make a ", width, "x", height, " offscreen surface: ", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error("Cannot make the software renderer: ", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::~SdlRenderer() {
  for (auto& [key, c] : cache_)
    if (c.sdl) SDL_DestroyTexture(c.sdl);
  if (frameTarget_) SDL_DestroyTexture(frameTarget_);
  if (surface_) {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
}

int SdlRenderer::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

int SdlRenderer::cachedTextureCount() const {
  return static_cast<int>(std::count_if(cache_.begin(), cache_.end(),
                                        [](auto& kv) { return kv.second.sdl != nullptr; }));
}

SDL_Texture* SdlRenderer::Load(const Texture& texture, int bucket, float& pixelScale) {
  SDL_Surface* loaded = nullptr;
  pixelScale = 1;
  switch (texture.kind()) {
    case Texture::Kind::Svg: {
      float scale = CappedScale(texture, std::exp2(static_cast<float>(bucket) / kBucketsPerOctave));
      int w = std::clamp(static_cast<int>(std::ceil(texture.width() * scale)), 1, kMaxTextureSide);
      int h = std::clamp(static_cast<int>(std::ceil(texture.height() * scale)), 1, kMaxTextureSide);
      if (SDL_RWops* rw = SDL_RWFromFile(texture.path().c_str(), "rb")) {
        loaded = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
      }
      break;
    }
    case Texture::Kind::Png:
      loaded = IMG_Load(texture.path().c_str());
      break;
    case Texture::Kind::Pixels:
      if (texture.width() > 0 && texture.height() > 0)
        loaded = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.pixels().data()),
                                                    texture.width(), texture.height(), 32,
                                                    texture.width() * 4, SDL_PIXELFORMAT_RGBA32);
      break;
  }
  if (!loaded) {
    Log::Error("Cannot load the picture \"", texture.path(), "\": ", SDL_GetError());
    return nullptr;
  }
  SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer_, loaded);
  if (sdl && texture.width() > 0) pixelScale = static_cast<float>(loaded->w) / texture.width();
  SDL_FreeSurface(loaded);
  if (!sdl) {
    Log::Error("Cannot make a texture of \"", texture.path(), "\": ", SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
  return sdl;
}

SDL_Texture* SdlRenderer::Acquire(const Texture& texture, float scale, float& pixelScale) {
  const int bucket =
      texture.kind() == Texture::Kind::Svg ? BucketFor(CappedScale(texture, scale)) : 0;
  auto [first, last] = cache_.equal_range(&texture);
  for (auto it = first; it != last; ++it) {
    Cached& c = it->second;
    if (c.owner.get() != &texture) {
      // A new texture at the address of a freed one: its entries are stale.
      if (c.sdl) SDL_DestroyTexture(c.sdl);
      cache_.erase(it);
      return Acquire(texture, scale, pixelScale);
    }
    if (c.bucket != bucket) continue;
    if (texture.kind() == Texture::Kind::Pixels && c.version != texture.pixelsVersion()) {
      if (c.sdl) SDL_DestroyTexture(c.sdl);
      c.sdl = Load(texture, bucket, c.pixelScale);
      c.version = texture.pixelsVersion();
    }
    c.lastUsed = frame_;
    pixelScale = c.pixelScale;
    return c.sdl;
  }
  Cached c;
  c.owner = const_cast<Texture*>(&texture);
  c.bucket = bucket;
  c.sdl = Load(texture, bucket, c.pixelScale);
  c.version = texture.pixelsVersion();
  c.lastUsed = frame_;
  pixelScale = c.pixelScale;
  cache_.emplace(&texture, c);
  return c.sdl;
}

void SdlRenderer::Prune() {
  for (auto it = cache_.begin(); it != cache_.end();) {
    const Cached& c = it->second;
    bool unused = c.lastUsed + kUnusedFrames < frame_ && c.sdl;
    if (!c.owner || unused) {
      if (c.sdl) SDL_DestroyTexture(c.sdl);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::BeginFrame(Color clear) {
  ++frame_;
  if (!surface_) {
    int w = width(), h = height();
    if (!frameTarget_ || w != targetW_ || h != targetH_) {
      if (frameTarget_) SDL_DestroyTexture(frameTarget_);
      frameTarget_ =
          SDL_RenderTargetSupported(renderer_)
              ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h)
              : nullptr;
      targetW_ = w;
      targetH_ = h;
    }
    if (frameTarget_) SDL_SetRenderTarget(renderer_, frameTarget_);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipEmpty_ = false;
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b),
                         Channel(clear.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderer::SetClip(const Rect* rect) {
  if (!rect) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipEmpty_ = false;
    return;
  }
  // Rounding both edges keeps neighbouring clip pieces seamless.
  int x0 = static_cast<int>(std::lround(rect->x)), y0 = static_cast<int>(std::lround(rect->y));
  int x1 = static_cast<int>(std::lround(rect->x + rect->width));
  int y1 = static_cast<int>(std::lround(rect->y + rect->height));
  // SDL reads an empty clip rectangle as "no clipping"; here it means "draw nothing".
  clipEmpty_ = x1 <= x0 || y1 <= y0;
  if (clipEmpty_) return;
  SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::DrawSprite(const SpriteDraw& d) {
  if (clipEmpty_ || !d.texture || d.source.width <= 0 || d.source.height <= 0) return;
  float needed = std::max(d.dest.width / d.source.width, d.dest.height / d.source.height);
  float pixelScale = 1;
  SDL_Texture* tex = Acquire(*d.texture, needed, pixelScale);
  if (!tex) return;
  SDL_Rect src{static_cast<int>(std::lround(d.source.x * pixelScale)),
               static_cast<int>(std::lround(d.source.y * pixelScale)),
               std::max(1, static_cast<int>(std::lround(d.source.width * pixelScale))),
               std::max(1, static_cast<int>(std::lround(d.source.height * pixelScale)))};
  SDL_FRect dst{d.dest.x, d.dest.y, d.dest.width, d.dest.height};
  SDL_FPoint center{d.center.x, d.center.y};
  SDL_Rect view;
  SDL_RenderGetClipRect(renderer_, &view);
  if (view.w <= 0 || view.h <= 0) view = {0, 0, width(), height()};
  if ((dst.w > kClipBeyond * view.w || dst.h > kClipBeyond * view.h) &&
      !CutToView(src, dst, center, d.angle, d.flipX, d.flipY, view))
    return;
  int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(tex, Channel(d.color.r), Channel(d.color.g), Channel(d.color.b));
  SDL_SetTextureAlphaMod(tex, Channel(d.color.a));
  SDL_RenderCopyExF(renderer_, tex, &src, &dst, d.angle, &center,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::EndFrame() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipEmpty_ = false;
  if (frameTarget_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frameTarget_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
  if (frame_ % 60 == 0) Prune();
}

bool SdlRenderer::ReadPixels(PixelImage& out) {
  if (!surface_ && !frameTarget_) {
    Log::Error("This renderer keeps no frame to read back");
    return false;
  }
  if (frameTarget_) SDL_SetRenderTarget(renderer_, frameTarget_);
  out.width = surface_ ? surface_->w : targetW_;
  out.height = surface_ ? surface_->h : targetH_;
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                out.width * 4);
  if (frameTarget_) SDL_SetRenderTarget(renderer_, nullptr);
  if (rc != 0) {
    Log::Error("Cannot read the frame back: ", SDL_GetError());
    return false;
  }
  return true;
}

bool SdlRenderer::SaveScreenshot(const std::string& pngPath) {
  PixelImage image;
  if (!ReadPixels(image)) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height,
                                                      32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  int rc = s ? IMG_SavePNG(s, pngPath.c_str()) : -1;
  if (s) SDL_FreeSurface(s);
  if (rc != 0) {
    Log::Error("Cannot save the screenshot \"", pngPath, "\": ", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace tt
