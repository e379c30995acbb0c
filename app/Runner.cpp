#include "app/Runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/InputFeed.h"
#include "app/ScriptPlayer.h"
#include "app/Validate.h"
#include "app/WorldDump.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"
#include "engine/platform/LinkLog.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequests.h"
#include "engine/reflection/AssetDatabase.h"
#include "engine/render/RenderService.h"
#include "engine/scene/World.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlPictureDecoder.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlTextRasterizer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiService.h"

namespace tt::app {
namespace {

constexpr double kFixedFrame = 1.0 / 60;
/// A plain run without a display plays this script (in the content folder).
constexpr const char* kTourScript = "scripts/tour.txt";
/// A run of a chosen scene without a display lasts this long, a screenshot a second.
constexpr int kTourFrames = 600;
constexpr int kHeadlessFrames = 120;

/// Everything one run holds, torn down in the right order (the world before the back ends
/// it points at).
struct Session {
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlRenderer> offscreen;
  std::unique_ptr<SdlTextRasterizer> text;
  std::unique_ptr<World> world;
  RenderBackend* backend = nullptr;

  ~Session() {
    if (world) world->Get<RenderService>().SetBackend(nullptr);
    world.reset();
    text.reset();
    offscreen.reset();
    window.reset();
    SdlVideo::Stop();
  }
};

bool Screenshot(RenderBackend& backend, const std::string& path) {
  std::error_code ec;
  auto dir = std::filesystem::path(path).parent_path();
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (!backend.SaveScreenshot(path)) {
    Log::Error("Cannot write the screenshot ", path);
    return false;
  }
  return true;
}

void InstallAudio(World& world) {
  std::string error;
  auto device = SdlAudioBackend::Open(&error);
  if (!device) {
    Log::Warning("No audio device (", error, "): playing without sound");
    return;
  }
  world.Get<AudioSystem>().SetBackend(std::move(device));
}

}  // namespace

int Run(const Options& o) {
  if (o.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (o.validate) return RunValidation(o);

  std::optional<std::vector<ScriptStep>> script;
  if (!o.script.empty()) {
    std::string error;
    script = LoadScript(o.script, error);
    if (!script) {
      Log::Error("Script: ", error);
      return 2;
    }
  }

  SdlPlatform platform;
  Settings settings;
  settings.LoadDefaults(std::filesystem::path(o.contentRoot) / "settings.json");
  if (std::string user = platform.PrefPath(kPrefOrg, kPrefApp); !user.empty())
    settings.LoadOverrides(std::filesystem::path(user) / "settings.json");
  std::vector<std::string> settingArgs;
  for (const std::string& kv : o.settings) settingArgs.insert(settingArgs.end(), {"--set", kv});
  settings.ApplyArguments(settingArgs);
  settings.MakeCurrent();
  Device device(&platform, &settings);
  device.MakeCurrent();
  Prefs prefs(o.prefs.empty() ? Prefs::DefaultFile(platform) : std::filesystem::path(o.prefs));
  prefs.MakeCurrent();
  if (!o.lang.empty()) device.SetLanguageOverride(o.lang);

  LinkLog linkLog;
  Session s;  // after the settings, device and links, so it goes before them
  Options run = o;
  if (!run.headless) {
    std::string whyNot;
    if (SdlVideo::Start(whyNot))
      s.window = SdlWindow::Open("Toy Town", run.width, run.height, run.fullscreen, whyNot);
    if (!s.window) {
      run.headless = true;
      if (!script && run.scene.empty()) {
        // The tour walks from the title through every place, a screenshot each.
        std::string error;
        script = LoadScript((std::filesystem::path(run.contentRoot) / kTourScript).string(), error);
        if (!script) {
          Log::Error("Tour: ", error);
          return 2;
        }
        Log::Warning("No display (", whyNot, "): playing the headless tour, screenshots in tour/");
      } else {
        if (run.screenshotDir.empty()) run.screenshotDir = "tour";
        if (run.frames < 0) run.frames = kTourFrames;
        Log::Warning("No display (", whyNot, "): running headless, screenshots in ",
                     run.screenshotDir);
      }
    }
  }
  if (run.headless) {
    if (!SdlVideo::StartHeadless()) return 1;
    s.offscreen = SdlRenderer::CreateOffscreen(run.width, run.height);
    if (!s.offscreen) return 1;
    s.backend = s.offscreen.get();
  } else {
    s.backend = &s.window->renderer();
  }
  // A headless run never starts a browser: links go to the log.
  LinkOpener::SetCurrent(run.headless ? static_cast<LinkOpener*>(&linkLog) : &platform);
  WebRequests::SetPictureDecoder(DecodePicture);

  s.world = std::make_unique<World>();
  World& world = *s.world;
  world.MakeCurrent();
  world.Get<Screen>().SetSize(s.backend->width(), s.backend->height());
  device.SetScreenSize(s.backend->width(), s.backend->height());
  world.Get<UiService>();
  world.Get<EventSystem>();
  RenderService& render = world.Get<RenderService>();
  render.SetBackend(s.backend);
  render.SetCameraSource(CollectCameraViewsAndOverlay);
  s.text = SdlTextRasterizer::Create();
  world.Get<UiService>().SetTextRasterizer(s.text.get());
  if (!run.headless) InstallAudio(world);

  AssetDatabase assets(run.contentRoot);
  assets.MakeCurrent();
  SceneManager& scenes = world.Get<SceneManager>();
  if (run.scene.empty()) {
    if (!scenes.LoadFirstScene()) {
      Log::Error("No scene to start from in ", run.contentRoot, "/scenes/index.json");
      return 2;
    }
  } else if (!scenes.LoadSceneNow(run.scene)) {
    Log::Error("No scene '", run.scene, "' in ", run.contentRoot, "/scenes");
    return 2;
  }

  // The first frame shows what is ready instead of making it.
  render.PrepareNow();

  std::optional<ScriptPlayer> player;
  if (script) player.emplace(world, std::move(*script));
  int frames = run.frames;
  // A script's loop over the places adds its steps when its frame comes, so its length is
  // asked again every frame.
  const bool scriptLength = frames < 0 && run.headless && player;
  if (frames < 0 && run.headless) frames = player ? player->lastFrame() + 2 : kHeadlessFrames;

  int exitCode = 0;
  auto last = std::chrono::steady_clock::now();
  std::vector<InputEvent> events;
  for (int frame = 0; frames < 0 || frame < frames; ++frame) {
    double dt = kFixedFrame;
    if (s.window) {
      events.clear();
      bool open = s.window->Pump(events);
      for (const InputEvent& e : events) {
        FeedInput(world, e);
        if (e.kind == InputEvent::Kind::Resized) device.SetScreenSize(e.width, e.height);
      }
      if (!open) break;
      auto now = std::chrono::steady_clock::now();
      dt = std::min(0.1, std::chrono::duration<double>(now - last).count());
      last = now;
    }
    if (player) player->BeforeFrame(frame);
    if (scriptLength) frames = player->lastFrame() + 2;
    world.Step(dt);
    if (player)
      for (const std::string& file : player->ScreenshotsAfter(frame))
        if (!Screenshot(*s.backend, file)) exitCode = 1;
    if (!run.screenshotDir.empty() && frame % 60 == 59) {
      char name[32];
      std::snprintf(name, sizeof name, "frame_%05d.png", frame + 1);
      if (!Screenshot(*s.backend, (std::filesystem::path(run.screenshotDir) / name).string()))
        exitCode = 1;
    }
  }
  if (!run.screenshot.empty() && !Screenshot(*s.backend, run.screenshot)) exitCode = 1;
  if (!run.dump.empty() && !WriteWorldDump(world, run.dump)) exitCode = 1;
  return exitCode;
}

}  // namespace tt::app
