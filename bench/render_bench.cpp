// 2,000 sprites at 1920x1080 on the SDL software renderer: the whole draw path (scene
// walk, sort, placement, back end) against a bare SDL_RenderCopyExF loop over the same
// textures and rectangles. The draw path's overhead is the difference of the two.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <random>

#include "engine/render/DrawList.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteFile.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlRenderer.h"

namespace tt {
namespace {

constexpr int kSprites = 2000;

// The scene both benchmarks draw, so their times can be compared.
struct Town {
  World world;
  std::unique_ptr<SdlRenderer> backend = SdlRenderer::CreateOffscreen(1920, 1080);
  RenderService& render = world.Get<RenderService>();
  CameraView camera;

  Town() {
    const char* art[] = {"red", "blue", "green", "yellow", "halves"};
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* a : art)
      sprites.push_back(LoadSpriteFile(std::string("tests/engine/render/fixtures/") + a + ".svg"));
    // A fixed seed gives the same sprites on every run and in both benchmarks.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-9.6f, 9.6f), y(-5.4f, 5.4f), z(-1, 1),
        scale(0.4f, 0.9f), angle(-30, 30);
    for (int i = 0; i < kSprites; ++i) {
      Node* n = world.CreateNode("sprite");
      // Arguments in braces are evaluated left to right, so the random numbers go to x, y and z in
      // a fixed order.
      n->SetPosition({x(rng), y(rng), z(rng)});
      float s = scale(rng);
      n->SetLocalScale({s, s, 1});
      // One sprite in four, 500 in all, is turned by up to 30 degrees either way.
      if (i % 4 == 0) n->SetEulerAngles({0, 0, angle(rng)});
      auto* r = n->AddComponent<SpriteRenderer>();
      r->sprite = sprites[i % sprites.size()];
      r->sortingOrder = i % 3;
    }
    render.SetBackend(backend.get());
  }
  // The backend is declared after the world and so destroyed before it; detaching it first leaves
  // the render service no dangling pointer.
  ~Town() { render.SetBackend(nullptr); }
};

void BM_DrawPath(benchmark::State& state) {
  Town town;
  town.render.RenderFrame({&town.camera, 1});  // rasterise and cache the art first
  for (auto _ : state) town.render.RenderFrame({&town.camera, 1});
  state.counters["draws"] = town.render.lastDrawCount();
}
BENCHMARK(BM_DrawPath)->Unit(benchmark::kMillisecond);

void BM_BareSdlLoop(benchmark::State& state) {
  Town town;
  // The same draws, in the same order, taken from the draw path once.
  NullRenderBackend recorder(1920, 1080);
  // The recorder takes one frame to capture the draws; the real backend then draws the same frame,
  // before any timing.
  town.render.SetBackend(&recorder);
  town.render.RenderFrame({&town.camera, 1});
  town.render.SetBackend(town.backend.get());
  town.render.RenderFrame({&town.camera, 1});
  // One SDL call's arguments, worked out ahead so the timed loop does nothing but call SDL. The
  // texture is borrowed from the backend, so the town must outlive the list.
  struct Bare {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
    SDL_FPoint center;
    SDL_RendererFlip flip;
  };
  std::vector<Bare> bare;
  for (const auto& rec : recorder.lastFrame()) {
    const SpriteDraw& d = rec.draw;
    float pixelScale = 1;
    // Screen pixels per source pixel: art 100 wide drawn 50 wide needs 0.5.
    float needed = d.dest.width / d.source.width;
    SDL_Texture* t = town.backend->Acquire(*d.texture, needed, pixelScale);
    // The source rectangle is in texture pixels, hence the scaling: at a pixelScale of 0.5, a
    // source 100 wide reads 50. Fractions are cut off.
    bare.push_back({t,
                    {0, 0, static_cast<int>(d.source.width * pixelScale),
                     static_cast<int>(d.source.height * pixelScale)},
                    {d.dest.x, d.dest.y, d.dest.width, d.dest.height},
                    d.angle,
                    {d.center.x, d.center.y},
                    SDL_FLIP_NONE});
  }
  SDL_Renderer* r = town.backend->sdlRenderer();
  for (auto _ : state) {
    // SDL_RenderClear fills with the current draw colour, so the colour is set first.
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (const Bare& b : bare)
      SDL_RenderCopyExF(r, b.texture, &b.src, &b.dst, b.angle, &b.center, b.flip);
    SDL_RenderPresent(r);
  }
  // Should equal the count BM_DrawPath reports; if the two differ, their times do not compare.
  state.counters["draws"] = static_cast<double>(bare.size());
}
BENCHMARK(BM_BareSdlLoop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt
