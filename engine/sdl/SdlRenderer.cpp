#include "engine/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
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
// Making pictures prepared ahead takes at most this long of a frame on the main thread.
constexpr auto kWarmUpSlice = std::chrono::milliseconds(4);

// A draw up to this part of a bucket larger still takes the bucket (under 2 % upscaled): a
// sprite that rocks or breathes about its own size would otherwise need two pictures.
constexpr float kBucketSlack = 0.1f;

int BucketFor(float scale) {
  return static_cast<int>(
      std::ceil(std::log2(std::max(scale, 1e-3f)) * kBucketsPerOctave - kBucketSlack));
}

/// The scale a picture of that natural size is rasterised at for a draw that needs
/// `scale` (NaN and infinity take the cap).
float CappedScale(int width, int height, float scale) {
  const int side = std::max(width, height);
  const float cap = side > 0 ? static_cast<float>(kMaxTextureSide) / side : 1;
  return scale < cap ? scale : cap;
}

/// The size bucket a draw `scale` times the picture's natural size takes; one bucket for
/// pictures that are not vector art.
int BucketOf(const Texture& texture, float scale) {
  return texture.kind() == Texture::Kind::Svg
             ? BucketFor(CappedScale(texture.width(), texture.height(), scale))
             : 0;
}

/// The size in pixels of an SVG of that natural size rasterised for the bucket.
void SvgSizeFor(int width, int height, int bucket, int& w, int& h) {
  float scale =
      CappedScale(width, height, std::exp2(static_cast<float>(bucket) / kBucketsPerOctave));
  w = std::clamp(static_cast<int>(std::ceil(width * scale)), 1, kMaxTextureSide);
  h = std::clamp(static_cast<int>(std::ceil(height * scale)), 1, kMaxTextureSide);
}

/// How many times its natural size the draw shows its picture.
float NeededScale(const SpriteDraw& d) {
  return std::max(d.dest.width / d.source.width, d.dest.height / d.source.height);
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int workers)
    : SdlRenderer(renderer, nullptr, workers) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, int workers)
    : renderer_(renderer),
      surface_(surface),
      cache_(0,
             [](Picture& p) {
               if (p.sdl) SDL_DestroyTexture(p.sdl);
             }),
      warmUp_(std::make_unique<PictureWarmUp>(workers)) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  cache_.SetBound(PictureBoundFor(width(), height()));
}

size_t SdlRenderer::PictureBoundFor(int width, int height) {
  const size_t screens = size_t{8} * std::max(width, 0) * std::max(height, 0) * 4;
  return std::max(screens, size_t{48} << 20);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, int workers) {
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
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, workers));
}

SdlRenderer::~SdlRenderer() {
  warmUp_.reset();
  cache_.Clear();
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
  int n = 0;
  cache_.ForEach([&](const Cache::Entry& e) { n += e.value.sdl != nullptr; });
  return n;
}

namespace {

using SurfacePtr = std::shared_ptr<SDL_Surface>;

/// The SVG rasterised at the bucket's size; safe off the main thread. Null with `error`
/// set when it cannot be read.
SurfacePtr RasteriseSvg(const std::string& path, int width, int height, int bucket,
                        std::string& error) {
  int w, h;
  SvgSizeFor(width, height, bucket, w, h);
  SDL_Surface* loaded = nullptr;
  if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
    loaded = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
  }
  if (!loaded) error = SDL_GetError();
  return SurfacePtr(loaded, [](SDL_Surface* s) {
    if (s) SDL_FreeSurface(s);
  });
}

/// True when no pixel of the surface lets anything behind it show.
bool WhollyOpaque(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (!f->Amask) return true;
  if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                      static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) return false;
  }
  return true;
}

}  // namespace

void SdlRenderer::Keep(Cache::Entry& entry, SDL_Surface* loaded, const std::string& path) {
  Picture& p = entry.value;
  p.making = 0;
  if (!loaded) {
    cache_.SetBytes(entry, 0);
    return;
  }
  const Texture* texture = entry.owner.get();
  const size_t bytes = static_cast<size_t>(loaded->w) * loaded->h * 4;
  cache_.MakeRoom(bytes - std::min(bytes, entry.bytes));
  p.sdl = SDL_CreateTextureFromSurface(renderer_, loaded);
  if (!p.sdl) {
    Log::Error("Cannot make a texture of \"", path, "\": ", SDL_GetError());
    cache_.SetBytes(entry, 0);
    return;
  }
  if (texture && texture->width() > 0)
    p.pixelScale = static_cast<float>(loaded->w) / texture->width();
  SDL_SetTextureBlendMode(p.sdl, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(p.sdl, SDL_ScaleModeLinear);
  cache_.SetBytes(entry, bytes);
}

void SdlRenderer::Load(const Texture& texture, Cache::Entry& entry) {
  SurfacePtr loaded;
  std::string error;
  switch (texture.kind()) {
    case Texture::Kind::Svg:
      loaded = RasteriseSvg(texture.path(), texture.width(), texture.height(), entry.bucket, error);
      break;
    case Texture::Kind::Png:
      loaded = SurfacePtr(IMG_Load(texture.path().c_str()), [](SDL_Surface* s) {
        if (s) SDL_FreeSurface(s);
      });
      if (!loaded) error = SDL_GetError();
      break;
    case Texture::Kind::Pixels:
      if (texture.width() > 0 && texture.height() > 0)
        loaded = SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
                                const_cast<uint8_t*>(texture.pixels().data()), texture.width(),
                                texture.height(), 32, texture.width() * 4, SDL_PIXELFORMAT_RGBA32),
                            SDL_FreeSurface);
      break;
  }
  if (!loaded) {
    Log::Error("Cannot load the picture \"", texture.path(), "\": ", error);
    return;
  }
  const bool opaque = WhollyOpaque(loaded.get());
  Keep(entry, loaded.get(), texture.path());
  entry.value.opaque = opaque && entry.value.sdl;
}

SDL_Texture* SdlRenderer::Acquire(const Texture& texture, float scale, float& pixelScale) {
  const int bucket = BucketOf(texture, scale);
  Cache::Entry* e = cache_.Find(texture, bucket);
  if (e && e->value.making) {
    ++madeOnDraw_;
    warmUp_->Finish(e->value.making);
    e = cache_.Find(texture, bucket);
  }
  if (e && texture.kind() == Texture::Kind::Pixels && e->value.version != texture.pixelsVersion()) {
    if (e->value.sdl) SDL_DestroyTexture(e->value.sdl);
    e->value = {};
    Load(texture, *e);
    e->value.version = texture.pixelsVersion();
  }
  if (!e) {
    ++madeOnDraw_;
    e = &cache_.Add(texture, bucket);
    e->value.version = texture.pixelsVersion();
    Load(texture, *e);
  }
  pixelScale = e->value.pixelScale;
  return e->value.sdl;
}

void SdlRenderer::Prepare(const SpriteDraw& d, bool keep) {
  // Only vector art is worth making ahead: pictures in memory and PNGs are quick to take.
  if (!d.texture || d.texture->kind() != Texture::Kind::Svg || d.source.width <= 0 ||
      d.source.height <= 0)
    return;
  const Texture& texture = *d.texture;
  const int bucket = BucketOf(texture, NeededScale(d));
  if (Cache::Entry* e = cache_.Find(texture, bucket)) {
    e->kept = e->kept || keep;
    return;
  }
  // Counted from now: the picture's pixels are held from the moment a worker makes them.
  int w, h;
  SvgSizeFor(texture.width(), texture.height(), bucket, w, h);
  const size_t bytes = static_cast<size_t>(w) * h * 4;
  cache_.MakeRoom(bytes);
  Cache::Entry& e = cache_.Add(texture, bucket);
  cache_.SetBytes(e, bytes);
  e.kept = keep;
  const Texture* key = &texture;
  std::string path = texture.path();
  const int width = texture.width(), height = texture.height();
  e.value.making =
      warmUp_->Queue([this, key, bucket, path, width, height]() -> PictureWarmUp::Keep {
        std::string error;
        SurfacePtr loaded = RasteriseSvg(path, width, height, bucket, error);
        bool opaque = loaded && WhollyOpaque(loaded.get());
        return [this, key, bucket, path, loaded, opaque, error] {
          // Dropped meanwhile (its texture gone, perhaps another made at its address): nothing
          // to keep it for.
          Cache::Entry* e = cache_.Find(*key, bucket);
          if (!e || !e->value.making || e->owner->path() != path) return;
          if (!loaded) Log::Error("Cannot load the picture \"", path, "\": ", error);
          Keep(*e, loaded.get(), path);
          e->value.opaque = opaque && e->value.sdl;
        };
      });
}

void SdlRenderer::LetGo(const Texture& texture) { cache_.LetGo(texture); }

void SdlRenderer::FinishPreparing() { warmUp_->FinishAll(); }

bool SdlRenderer::IsOpaque(const SpriteDraw& d) {
  if (!d.texture || d.source.width <= 0 || d.source.height <= 0) return false;
  const Texture& texture = *d.texture;
  const Cache::Entry* e = cache_.Find(texture, BucketOf(texture, NeededScale(d)));
  return e && e->value.opaque &&
         (texture.kind() != Texture::Kind::Pixels || e->value.version == texture.pixelsVersion());
}

void SdlRenderer::BeginFrame(Color clear) {
  ++frame_;
  cache_.NextFrame();
  warmUp_->RunFrame(kWarmUpSlice);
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
  float pixelScale = 1;
  SDL_Texture* tex = Acquire(*d.texture, NeededScale(d), pixelScale);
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
  if (frame_ % 60 == 0) cache_.DropDead();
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
