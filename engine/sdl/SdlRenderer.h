#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tt {

/// The SDL_Renderer back end. SVG art is rasterised at the size it is drawn on screen,
/// rounded up to a size bucket and cached, so vector art stays sharp at any scale without
/// being redrawn every frame. Scaling is linear; colour and alpha modulate; masks clip.
class SdlRenderer : public RenderBackend {
 public:
  /// Draws for a window's renderer (not owned; it must outlive this). Frames go through
  /// an offscreen target when the renderer has one, so that they can be read back.
  explicit SdlRenderer(SDL_Renderer* renderer);
  /// Headless: the software renderer on a surface of its own; needs no display (works
  /// with SDL_VIDEODRIVER=dummy). Null, logged, when SDL cannot make it.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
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

  int width() const override;
  int height() const override;
  void BeginFrame(Color clear) override;
  void SetClip(const Rect* rect) override;
  void DrawSprite(const SpriteDraw& draw) override;
  void EndFrame() override;
  bool ReadPixels(PixelImage& out) override;
  bool SaveScreenshot(const std::string& pngPath) override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
  struct Cached {
    Ref<Texture> owner;
    int bucket = 0;
    SDL_Texture* sdl = nullptr;  // null when loading failed
    float pixelScale = 1;
    uint32_t version = 0;
    int lastUsed = 0;
  };
  SDL_Texture* Load(const Texture& texture, int bucket, float& pixelScale);
  void Prune();

  SDL_Renderer* renderer_;
  SDL_Surface* surface_ = nullptr;      // owned in offscreen mode, with renderer_
  SDL_Texture* frameTarget_ = nullptr;  // window mode: the frame, kept for read-back
  int targetW_ = 0, targetH_ = 0;
  bool clipEmpty_ = false;
  int frame_ = 0;
  std::unordered_multimap<const Texture*, Cached> cache_;
};

}  // namespace tt
