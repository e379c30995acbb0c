#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/render/PictureWarmUp.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tt {

/// The SDL_Renderer back end. SVG art is rasterised at the size it is drawn on screen,
/// rounded up to a size bucket and cached, so vector art stays sharp at any scale without
/// being redrawn every frame. Scaling is linear; colour and alpha modulate; masks clip.
///
/// Pictures asked for ahead (Prepare) are rasterised by a worker thread (SDL_image's SVG
/// reader into a surface is safe off the render thread) and become textures on the main
/// thread, a few milliseconds' worth a frame; with no worker the rasterising itself runs
/// in such slices. The cache is bounded in bytes (PictureBoundFor).
class SdlRenderer : public RenderBackend {
 public:
  /// Draws for a window's renderer (not owned; it must outlive this). Frames go through
  /// an offscreen target when the renderer has one, so that they can be read back.
  /// `workers` threads rasterise prepared pictures; 0 rasterises them in per-frame slices.
  explicit SdlRenderer(SDL_Renderer* renderer, int workers = kDefaultWorkers);
  /// Headless: the software renderer on a surface of its own; needs no display (works
  /// with SDL_VIDEODRIVER=dummy). Null, logged, when SDL cannot make it.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height,
                                                      int workers = kDefaultWorkers);
  // The browser build has no threads: its pictures are made in the frames' slices.
#if defined(__EMSCRIPTEN__)
  static constexpr int kDefaultWorkers = 0;
#else
  static constexpr int kDefaultWorkers = 2;
#endif
  /// What the cache may hold for a target of that size, pictures being made included:
  /// eight screenfuls of pixels, at least 48 MiB (48 MiB at 1280x720, about 63 MiB at
  /// 1920x1080). The most a tour needs at once is the largest place made under the panel
  /// with the two loading pictures kept ready: about 53 MB at 1920x1080.
  static size_t PictureBoundFor(int width, int height);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  /// The SDL texture for drawing `texture` `scale` times its natural size (loaded and
  /// cached on first use); also gives the factor from natural to texture pixels. Null
  /// when the picture cannot be loaded (logged once).
  SDL_Texture* Acquire(const Texture& texture, float scale, float& pixelScale);
  /// Rasterisations currently cached (each SVG size bucket counts once).
  int cachedTextureCount() const;
  /// Bytes of texture pixels the cache holds, and its bound.
  size_t cachedBytes() const { return cache_.bytes(); }
  void SetPictureBound(size_t bytes) { cache_.SetBound(bytes); }
  /// Pictures a draw had to make, or wait for, on the frame that shows them: the hitches
  /// that preparing ahead avoids.
  int picturesMadeOnDraw() const { return madeOnDraw_; }

  int width() const override;
  int height() const override;
  void BeginFrame(Color clear) override;
  void SetClip(const Rect* rect) override;
  void DrawSprite(const SpriteDraw& draw) override;
  void EndFrame() override;
  void Prepare(const SpriteDraw& draw, bool keep) override;
  void LetGo(const Texture& texture) override;
  void FinishPreparing() override;
  bool IsOpaque(const SpriteDraw& draw) override;
  bool ReadPixels(PixelImage& out) override;
  bool SaveScreenshot(const std::string& pngPath) override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, int workers);
  struct Picture {
    SDL_Texture* sdl = nullptr;  // null while being made, or when making failed
    float pixelScale = 1;
    uint32_t version = 0;
    bool opaque = false;
    PictureWarmUp::Ticket making = 0;  // the warm-up job making it, 0 when none
  };
  using Cache = PictureCache<Picture>;
  /// Makes the entry's picture now, on this thread.
  void Load(const Texture& texture, Cache::Entry& entry);
  /// Turns a rasterised surface into the entry's texture (main thread).
  void Keep(Cache::Entry& entry, SDL_Surface* loaded, const std::string& path);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_ = nullptr;      // owned in offscreen mode, with renderer_
  SDL_Texture* frameTarget_ = nullptr;  // window mode: the frame, kept for read-back
  int targetW_ = 0, targetH_ = 0;
  bool clipEmpty_ = false;
  int frame_ = 0;
  int madeOnDraw_ = 0;
  Cache cache_;
  // Declared last: its workers stop before anything they hand results to goes.
  std::unique_ptr<PictureWarmUp> warmUp_;
};

}  // namespace tt
