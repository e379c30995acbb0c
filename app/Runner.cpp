#include "app/Runner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/InputFeed.h"
#include "app/MainLoop.h"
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

// The time step of every frame without a window, so that such a run does not depend on the
// machine's speed.
constexpr double kFixedFrame = 1.0 / 60;
/// A plain run without a display plays this script (in the content folder).
constexpr const char* kTourScript = "scripts/tour.txt";
/// A run of a chosen scene without a display lasts this long, a screenshot a second.
constexpr int kTourFrames = 600;
// Two seconds, for a run started with --headless that has neither a script nor a frame count.
constexpr int kHeadlessFrames = 120;

/// Everything one run holds, torn down in the right order (the world before the back ends
/// it points at).
struct Session {
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<SdlRenderer> offscreen;
  std::unique_ptr<SdlTextRasterizer> text;
  std::unique_ptr<World> world;
  // Not owned: either the offscreen renderer or the one inside the window.
  RenderBackend* backend = nullptr;

  // Members are destroyed only after this body, but the video system has to stop after the window
  // is gone, so they are reset by hand here. The renderer is taken from the world first. An early
  // return from `Run` may leave some of them null, hence the check on the world.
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
  // A bare file name has no parent folder to make. The error code is not looked at, because a
  // folder that could not be made shows up as a failed save just below.
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (!backend.SaveScreenshot(path)) {
    Log::Error("Cannot write the screenshot ", path);
    return false;
  }
  return true;
}

// A missing sound device is only worth a warning; the run goes on.
void InstallAudio(World& world) {
  std::string error;
  auto device = SdlAudioBackend::Open(&error);
  if (!device) {
    Log::Warning("No audio device (", error, "): playing without sound");
    return;
  }
  world.Get<AudioSystem>().SetBackend(std::move(device));
}

/// What a run keeps from one frame to the next, torn down in the reverse order.
struct Play {
  SdlPlatform platform;
  Settings settings;
  std::optional<Device> device;
  std::optional<Prefs> prefs;
  LinkLog linkLog;
  Session s;  // after the settings, device and links, so it goes before them
  Options run;
  std::optional<AssetDatabase> assets;
  std::optional<ScriptPlayer> player;
  int frames = -1;
  bool scriptLength = false;  // the script decides how long the run is
  int frame = 0;
  int exitCode = 0;
  std::chrono::steady_clock::time_point last;
  std::vector<InputEvent> events;
};

/// One frame: input, the world's step, the screenshots it owes. False once the run is over.
bool Frame(Play& p) {
  if (p.frames >= 0 && p.frame >= p.frames) return false;
  World& world = *p.s.world;
  double dt = kFixedFrame;
  if (p.s.window) {
    p.events.clear();
    bool open = p.s.window->Pump(p.events);
    for (const InputEvent& e : p.events) {
      FeedInput(world, e);
      if (e.kind == InputEvent::Kind::Resized) p.device->SetScreenSize(e.width, e.height);
    }
    if (!open) return false;
    auto now = std::chrono::steady_clock::now();
    dt = std::min(0.1, std::chrono::duration<double>(now - p.last).count());
    p.last = now;
  }
  if (p.player) p.player->BeforeFrame(p.frame);
  if (p.scriptLength) p.frames = p.player->lastFrame() + 2;
  world.Step(dt);
  if (p.player)
    for (const std::string& file : p.player->ScreenshotsAfter(p.frame))
      if (!Screenshot(*p.s.backend, file)) p.exitCode = 1;
  if (!p.run.screenshotDir.empty() && p.frame % 60 == 59) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", p.frame + 1);
    if (!Screenshot(*p.s.backend, (std::filesystem::path(p.run.screenshotDir) / name).string()))
      p.exitCode = 1;
  }
  ++p.frame;
  return true;
}

int Finish(Play& p) {
  if (!p.run.screenshot.empty() && !Screenshot(*p.s.backend, p.run.screenshot)) p.exitCode = 1;
  if (!p.run.dump.empty() && !WriteWorldDump(*p.s.world, p.run.dump)) p.exitCode = 1;
  return p.exitCode;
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

  // Held by the frame loop, which in the browser outlives this call.
  auto play = std::make_shared<Play>();
  Play& p = *play;
  SdlPlatform& platform = p.platform;
  Settings& settings = p.settings;
  settings.LoadDefaults(std::filesystem::path(o.contentRoot) / "settings.json");
  if (std::string user = platform.PrefPath(kPrefOrg, kPrefApp); !user.empty())
    settings.LoadOverrides(std::filesystem::path(user) / "settings.json");
  std::vector<std::string> settingArgs;
  for (const std::string& kv : o.settings) settingArgs.insert(settingArgs.end(), {"--set", kv});
  settings.ApplyArguments(settingArgs);
  settings.MakeCurrent();
  Device& device = p.device.emplace(&platform, &settings);
  device.MakeCurrent();
  Prefs& prefs = p.prefs.emplace(o.prefs.empty() ? Prefs::DefaultFile(platform)
                                                 : std::filesystem::path(o.prefs));
  prefs.MakeCurrent();
  if (!o.lang.empty()) device.SetLanguageOverride(o.lang);

  Session& s = p.s;
  p.run = o;
  Options& run = p.run;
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
  LinkOpener::SetCurrent(run.headless ? static_cast<LinkOpener*>(&p.linkLog) : &platform);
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

  p.assets.emplace(run.contentRoot).MakeCurrent();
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

  if (script) p.player.emplace(world, std::move(*script));
  p.frames = run.frames;
  // A script's loop over the places adds its steps when its frame comes, so its length is
  // asked again every frame.
  p.scriptLength = p.frames < 0 && run.headless && p.player;
  if (p.frames < 0 && run.headless)
    p.frames = p.player ? p.player->lastFrame() + 2 : kHeadlessFrames;
  p.last = std::chrono::steady_clock::now();
  return RunMainLoop([play] { return Frame(*play); }, [play] { return Finish(*play); });
}

}  // namespace tt::app
