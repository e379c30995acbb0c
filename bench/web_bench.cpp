// The frame in which web answers complete: the transfer and the picture decoding run on
// background threads, so the frame that delivers a picture to its slot only wraps the
// decoded pixels in a texture and runs the slot's callback. Run from the source root
// (the local service reads tools/appinfo/sample).
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/platform/WebRequests.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlPictureDecoder.h"
#include "services/store/recommendApp.h"
#include "tools/appinfo/LocalService.h"

namespace {

void BM_FrameDeliveringAPicture(benchmark::State& state) {
  tt::test::LocalService service("normal");
  if (service.port() <= 0) {
    state.SkipWithError("the local app-info service did not start");
    return;
  }
  tt::WebRequests::SetPictureDecoder(tt::DecodePicture);
  tt::World world;
  auto& web = world.Get<tt::WebRequests>();
  auto* slot = world.CreateNode("slot")->AddComponent<tt::recommendApp>();
  for (auto _ : state) {
    state.PauseTiming();
    web.GetPicture(service.Url("/pictures/app1.png"), slot, [slot](const tt::WebResponse& r) {
      if (r.ok) slot->sprite = tt::CreateSprite(r.picture, {0, 0});
    });
    // Long enough for the loopback transfer and the decoding to finish off this thread.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    state.ResumeTiming();
    world.Step(1.0 / 60);
  }
  if (web.pending() != 0) state.SkipWithError("an answer was not delivered in its frame");
}
BENCHMARK(BM_FrameDeliveringAPicture)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace
