// Tiptoe: the program. Parses the flags, sets up the outside world (content
// root, data folder), builds the world and runs the frame loop, either in a
// window or headless with a fixed frame time.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/DesktopWindow.h"
#include "app/RunRecording.h"
#include "app/FlagChecks.h"
#include "app/StopSignals.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputReplay.h"
#include "engine/input/InputScript.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/render/GLContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "game/core/FingerScript.h"
#include "game/core/GameBoot.h"
#include "game/core/StateHash.h"
#include "game/items/SkillScript.h"
#include "game/screens/PressScript.h"
#include "game/services/AdRequestScript.h"

using namespace tiptoe;

namespace {

void DeclareFlags(CommandLine& cl) {
  cl.Add("help", CommandLine::Kind::Switch, "", "show this help and exit");
  cl.Add("headless", CommandLine::Kind::Switch, "", "run without a window, with a fixed frame time");
  cl.Add("frames", CommandLine::Kind::Int, "N", "stop after N frames (default: 1 when headless; with --finger, once the finger has lifted and the run is won or lost; a replay's recorded frames; else when the window closes)");
  cl.Add("dt", CommandLine::Kind::Float, "S", "frame time of a headless run in seconds (default 0.025)");
  cl.Add("data-dir", CommandLine::Kind::Text, "DIR", "folder for the player archive (default: the user's data folder)");
  cl.Add("resources", CommandLine::Kind::Text, "DIR", "content folder (default: the built-in resources/)");
  cl.Add("input-script", CommandLine::Kind::Text, "FILE", "play scripted touches and mouse events (JSON)");
  cl.Add("screenshot", CommandLine::Kind::Text, "FILE", "write the last frame to a PNG (headless: drawn offscreen)");
  cl.Add("level", CommandLine::Kind::Int, "N", "start on main-line level N (1-based; sets the archive's progress to N-1)");
  cl.Add("plot", CommandLine::Kind::Text, "TYPE[/I]", "start plot level I (1-based) of the package TYPE (Space, Mirror, Small, ... or 1..8) at once");
  cl.Add("finger", CommandLine::Kind::Text, "FILE", "play a scripted finger: timed touch positions (JSON), from the first level frame");
  cl.Add("skill", CommandLine::Kind::Text, "NAME@S,...", "press skill buttons (gun, reducer, potion, reset) after S seconds of play");
  cl.Add("ad", CommandLine::Kind::Text, "SITE[:V][@S]", "press a rewarded-ad button after S seconds (AddCoin, MoreCoin:120, AddCard, BossSkin:3, UnlockTheme:Space, UnlockTail:4)");
  cl.Add("press", CommandLine::Kind::Text, "FORM/CHILD@S,...",
         "press a shown form's control by child name S seconds after start (Main/BtnSet@1); a press whose form or control "
         "is not shown yet is retried for 5 s, then fails (error line, exit status 1 at the end); FORM@S opens a form "
         "by registry name once the game has loaded (SelectLanguage@1)");
  cl.Add("size", CommandLine::Kind::Text, "WxH",
         "window size, or the headless screenshot's size, in pixels (default 540x960; try 600x800 or 540x1170); "
         "without it a window opens where and as large as the last run left it");
  cl.Add("dev", CommandLine::Kind::Switch, "",
         "developer run: the HUD shows a DEV button that opens the test panel (levels, sensitivities, colours, unlocks, archive reset)");
  cl.Add("gles", CommandLine::Kind::Switch, "",
         "draw with OpenGL ES 3.0 only, the phone's API, in the window and offscreen (TIPTOE_GLES=1 does the same)");
  cl.Add("record", CommandLine::Kind::Text, "FILE",
         "write the run to FILE as it is played (window or headless): its start, and every frame's time step and input");
  cl.Add("replay", CommandLine::Kind::Text, "FILE",
         "headless: play a --record file back from the start it recorded (a data folder of its own unless --data-dir)");
  cl.Add("state-hash", CommandLine::Kind::Switch, "",
         "at the end, print a hash of what decides play (agents, guards, props, coins, keys, progress)");
  cl.Add("seed", CommandLine::Kind::Int, "N",
         "seed of the game's random numbers (default: a fresh one at every start in the window, a fixed one headless)");
  cl.Add("no-state-lines", CommandLine::Kind::Switch, "", "headless: do not print the game state changes (\"state Playing\") on stdout");
}

// Returns 2 so that main can report a bad flag or setup and leave in one statement. Status 1 is
// used for a window that cannot be opened, a screenshot that cannot be written and presses that
// were lost.
int Fail(const std::string& line) {
  std::fprintf(stderr, "tiptoe: %s\n", line.c_str());
  return 2;
}

// A scripted walk that lost a press, or ended before one, did not walk where it was asked to.
bool PressesFailed(const PressScript* presses) {
  // Null means that --press was not given, which counts as success.
  if (!presses) return false;
  // The two counts are reported separately before the result is formed, so a run with 2 presses
  // left and 1 failed prints both lines.
  if (presses->remaining() > 0)
    std::fprintf(stderr, "tiptoe: --press: %d press(es) not made before the run ended\n", presses->remaining());
  if (presses->failed() > 0) std::fprintf(stderr, "tiptoe: --press: %d press(es) failed\n", presses->failed());
  return presses->remaining() > 0 || presses->failed() > 0;
}

// The end of a run: the state hash printed, the recording written.
bool FinishRun(const CommandLine& cl, InputRecorder* recorder, const std::string& recordFile) {
  if (cl.Has("state-hash")) std::fprintf(stdout, "%s\n", StateHash::Line().c_str());
  std::string error;
  if (recorder && !RunRecording::Save(recorder->recording(), recordFile, error)) {
    std::fprintf(stderr, "tiptoe: %s\n", error.c_str());
    return false;
  }
  return true;
}

// What the flags ask for, read and checked step by step before a display
// opens; the run itself takes the scripts out of it.
struct Launch {
  CommandLine cl;
  // A replay's recording; its start flags have replaced the given ones in `cl`.
  std::optional<InputRecording> replayed;
  // A replay's own data folder goes when the run ends.
  struct RemovedAtExit {
    std::filesystem::path dir;
    ~RemovedAtExit() {
      std::error_code ec;
      if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
  } replayFolder;
  bool headless = false;
  int seed = 0;
  bool untilRunEnds = false;
  int frames = -1;
  float dt = GameBoot::kDefaultHeadlessDt;
  std::string recordFile;
  std::string screenshot;
  int width = 540, height = 960;
  GameBootOptions boot;
  std::optional<InputScript> script;
  std::optional<FingerScript> finger;
  std::optional<SkillScript> skillScript;
  std::optional<AdRequestScript> adRequest;
  std::optional<PressScript> pressScript;
};

// Each step returns the exit status to stop with, or nothing to go on.
using Stop = std::optional<int>;

// The flags, or a replay's recorded start flags parsed as if given here.
Stop ParseFlags(int argc, char** argv, Launch& launch) {
  CommandLine& cl = launch.cl;
  DeclareFlags(cl);
  std::string error;
  if (!cl.Parse(argc, argv, error)) return Fail(error);
  if (cl.Has("help")) {
    std::fputs(cl.Help("tiptoe").c_str(), stdout);
    return 0;
  }
  // A replay runs with the start flags it recorded, parsed as if given here.
  std::optional<InputRecording>& replayed = launch.replayed;
  if (cl.Has("replay")) {
    replayed.emplace();
    std::vector<std::string> args;
    if (!RunRecording::Load(cl.GetText("replay"), *replayed, error) ||
        !RunRecording::ReplayArguments({argv, argv + argc}, cl, *replayed, args, error))
      return Fail(error);
    if (!cl.Has("headless")) return Fail("--replay plays headless: add --headless");
    std::vector<const char*> pointers;
    for (const std::string& arg : args) pointers.push_back(arg.c_str());
    cl = CommandLine();
    DeclareFlags(cl);
    if (!cl.Parse(static_cast<int>(pointers.size()), pointers.data(), error)) return Fail("--replay: " + error);
  }
  return std::nullopt;
}

// Headless or not, the seed, how many frames and how long each.
Stop ReadRunShape(Launch& launch) {
  const CommandLine& cl = launch.cl;
  const std::optional<InputRecording>& replayed = launch.replayed;
  const bool headless = cl.Has("headless");
  launch.headless = headless;
  if (headless) StopSignals::Install();
  // A player expects the endless list, chests and skin draws to come out anew
  // at each start; headless runs keep one seed so that tests play one game.
  launch.seed = cl.GetInt("seed", headless ? static_cast<int>(RandomSource::kDefaultSeed)
                                           : static_cast<int>(std::random_device{}() & 0x7fffffff));
  if (launch.seed < 0) return Fail("--seed must be 0 or more");
  Platform::SetRandomSeed(static_cast<uint64_t>(launch.seed));
  // A finger alone plays its run out (two minutes of play at most).
  launch.untilRunEnds = headless && !replayed && !cl.Has("frames") && cl.Has("finger");
  launch.frames = cl.GetInt(
      "frames", replayed ? static_cast<int>(replayed->frames.size()) : launch.untilRunEnds ? 4800 : headless ? 1 : -1);
  launch.dt = cl.GetFloat("dt", GameBoot::kDefaultHeadlessDt);
  if (cl.Has("frames") && launch.frames < 0) return Fail("--frames must be 0 or more");
  if (!(launch.dt > 0 && launch.dt <= 1)) return Fail("--dt must lie in (0, 1] seconds");
  return std::nullopt;
}

// The content root, the data folder (a replay's own unless --data-dir names
// one) and the layers.
Stop SetUpFolders(Launch& launch) {
  const CommandLine& cl = launch.cl;
  std::optional<InputRecording>& replayed = launch.replayed;
  std::string error;
  if (cl.Has("resources")) {
    if (!FlagChecks::ContentFolder("--resources", cl.GetText("resources"), error)) return Fail(error);
    Resources::SetRoot(cl.GetText("resources"));
  }
  if (cl.Has("data-dir")) {
    std::filesystem::path dir = cl.GetText("data-dir");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) return Fail("--data-dir: cannot use folder " + dir.string());
    Platform::SetDataDir(dir);
  } else if (replayed) {
    // A replay must not read, or write over, the player's own archive.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tiptoe-replay-" + std::to_string(getpid()));
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir)) return Fail("--replay: cannot make the folder " + dir.string());
    Platform::SetDataDir(dir);
    launch.replayFolder.dir = dir;
  }
  if (replayed && !RunRecording::PrepareReplay(*replayed, error)) return Fail(error);
  launch.recordFile = cl.GetText("record", "");
  if (!launch.recordFile.empty() && !FlagChecks::WritableFile("--record", launch.recordFile, error)) return Fail(error);
  Log::Info("content from " + Resources::Root().string() + ", data in " + Platform::DataDir().string());
  Layers::Load();
  return std::nullopt;
}

// The scripted input, the boot options, the screenshot and the size.
Stop ReadScripts(Launch& launch) {
  const CommandLine& cl = launch.cl;
  const bool headless = launch.headless;
  std::string error;
  std::optional<InputScript>& script = launch.script;
  if (cl.Has("input-script")) {
    std::string text;
    if (!FlagChecks::ReadScript("--input-script", cl.GetText("input-script"), text, error)) return Fail(error);
    script = InputScript::Parse(text, error);
    if (!script) return Fail("--input-script: " + error);
  }

  GameBootOptions& boot = launch.boot;
  boot.screens = true;
  boot.devPanel = cl.Has("dev");
  if (cl.Has("level")) {
    boot.level = cl.GetInt("level", 0);
    if (boot.level < 1) return Fail("--level must be 1 or more");
  }
  if (cl.Has("plot") && !GameBoot::ParsePlot(cl.GetText("plot"), boot.plotType, boot.plotIndex, error))
    return Fail("--plot: " + error);
  if (headless && !cl.Has("no-state-lines")) boot.stateLines = stdout;
  std::optional<FingerScript>& finger = launch.finger;
  if (cl.Has("finger")) {
    std::string text;
    if (!FlagChecks::ReadScript("--finger", cl.GetText("finger"), text, error)) return Fail(error);
    finger = FingerScript::Parse(text, error);
    if (!finger) return Fail("--finger: " + error);
  }

  std::optional<SkillScript>& skillScript = launch.skillScript;
  if (cl.Has("skill")) {
    skillScript = SkillScript::Parse(cl.GetText("skill"), error);
    if (!skillScript) return Fail("--skill: " + error);
  }

  std::optional<AdRequestScript>& adRequest = launch.adRequest;
  if (cl.Has("ad")) {
    adRequest = AdRequestScript::Parse(cl.GetText("ad"), error);
    if (!adRequest) return Fail("--ad: " + error);
  }
  std::optional<PressScript>& pressScript = launch.pressScript;
  if (cl.Has("press")) {
    pressScript = PressScript::Parse(cl.GetText("press"), error);
    if (!pressScript) return Fail("--press: " + error);
  }
  launch.screenshot = cl.GetText("screenshot", "");
  if (!launch.screenshot.empty() && !FlagChecks::WritableFile("--screenshot", launch.screenshot, error))
    return Fail(error);
  int& width = launch.width;
  int& height = launch.height;
  if (cl.Has("size")) {
    char tail = 0;
    if (std::sscanf(cl.GetText("size").c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width < 64 || height < 64 ||
        width > 8192 || height > 8192)
      return Fail("--size must be WIDTHxHEIGHT in pixels, each from 64 to 8192 (540x960)");
  }
  return std::nullopt;
}

// The tables, then every flag that names something in them, before a
// display opens or the archive is read. A table's fault has been logged as
// one line naming the file and the place.
Stop CheckAgainstTables(const Launch& launch) {
  std::string error;
  if (!GameBoot::LoadTables(error)) return 1;
  if (!GameBoot::CheckOptions(launch.boot, error)) return Fail(error);
  if (launch.adRequest && !launch.adRequest->CheckAgainstTables(error)) return Fail("--ad: " + error);
  return std::nullopt;
}

// Headless runs open no sound device: sources keep their state without one,
// and even SDL's silent driver costs a mixer thread whose shutdown waits out
// a buffer. Drawing only happens offscreen, and only for a screenshot.
Stop OpenDisplay(const Launch& launch, std::unique_ptr<Display>& offscreen, DesktopWindow& window) {
  if (launch.cl.Has("gles")) GLContext::ForceGles(true);
  std::string error;
  if (launch.headless && !launch.screenshot.empty()) {
    offscreen = Display::OpenOffscreen(launch.width, launch.height, 0, /*portrait=*/true);
    if (!offscreen)
      return Fail("--screenshot: no OpenGL context without a display (needs Mesa: SDL_VIDEODRIVER=offscreen or EGL)");
  } else if (!launch.headless && !window.Open(launch.width, launch.height, error, !launch.cl.Has("size"))) {
    std::fprintf(stderr, "tiptoe: cannot open a window: %s (try --headless)\n", error.c_str());
    return 1;
  }
  return std::nullopt;
}

// The systems the run needs that the game itself does not add.
struct RunSystems {
  InputReplay* replay = nullptr;
  FingerScript* fingerScript = nullptr;
  PressScript* presses = nullptr;
  InputRecorder* recorder = nullptr;
};

// The world's systems in their order, then the game.
RunSystems BuildWorld(World& world, Launch& launch, Display* offscreen, DesktopWindow& window) {
  const bool headless = launch.headless;
  RunSystems run;
  if (launch.script) world.AddSystem<InputScript>(std::move(*launch.script));
  run.replay = launch.replayed ? world.AddSystem<InputReplay>(std::move(*launch.replayed)) : nullptr;
  run.fingerScript = launch.finger ? world.AddSystem<FingerScript>(std::move(*launch.finger)) : nullptr;
  if (launch.skillScript) world.AddSystem<SkillScript>(std::move(*launch.skillScript));
  if (launch.adRequest) world.AddSystem<AdRequestScript>(std::move(*launch.adRequest));
  run.presses = launch.pressScript ? world.AddSystem<PressScript>(std::move(*launch.pressScript)) : nullptr;
  // After every producer of input, so it sees each frame's queue whole.
  run.recorder = launch.recordFile.empty() ? nullptr : world.AddSystem<InputRecorder>();
  if (run.recorder) run.recorder->recording().start = RunRecording::Begin(launch.cl, launch.seed).start;
  world.AddSystem<InputSystem>();
  world.AddSystem<AudioSystem>(!headless);
  if (offscreen) world.AddSystem<RenderSystem>(offscreen->CreateRenderBackend());
  else if (!headless) world.AddSystem<RenderSystem>(window.CreateRenderBackend());
  else world.AddSystem<RenderSystem>();
  GameBoot::Start(world, launch.boot);
  return run;
}

// Fixed frame times (a replay's recorded ones) until the frames are played,
// a signal stops the run, or a finger's run has ended.
int RunHeadless(World& world, const Launch& launch, const RunSystems& run, Display* offscreen) {
  const InputReplay* replay = run.replay;
  int played = 0;
  while (played < launch.frames && !StopSignals::Received()) {
    world.Tick(replay && played < replay->FrameCount() ? replay->FrameSeconds(played) : launch.dt);
    if (offscreen) offscreen->Present();
    ++played;
    if (launch.untilRunEnds && run.fingerScript->Finished() && GameBoot::RunEnded()) break;
  }
  Log::Info("headless run finished after " + std::to_string(played) + " frames");
  if (launch.boot.stateLines) std::fprintf(stdout, "%s\n", GameBoot::ProgressLine().c_str());
  if (!FinishRun(launch.cl, run.recorder, launch.recordFile)) return 1;
  // Each frame ends with the archive written, so a stop between frames loses nothing.
  if (int signo = StopSignals::Received()) return 128 + signo;
  if (offscreen && !offscreen->SaveScreenshot(launch.screenshot)) return 1;
  return PressesFailed(run.presses) ? 1 : 0;
}

// The window's own loop until it closes or the frames are played.
int RunWindow(World& world, const Launch& launch, const RunSystems& run, DesktopWindow& window) {
  window.Run(world, launch.frames);
  window.Close();
  if (!FinishRun(launch.cl, run.recorder, launch.recordFile)) return 1;
  if (!launch.screenshot.empty() && !window.SaveScreenshot(launch.screenshot)) return 1;
  return PressesFailed(run.presses) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Launch launch;
  if (Stop stop = ParseFlags(argc, argv, launch)) return *stop;
  if (Stop stop = ReadRunShape(launch)) return *stop;
  if (Stop stop = SetUpFolders(launch)) return *stop;
  if (Stop stop = ReadScripts(launch)) return *stop;
  if (Stop stop = CheckAgainstTables(launch)) return *stop;

  // The display outlives the world that draws on it.
  std::unique_ptr<Display> offscreen;
  DesktopWindow window;
  if (Stop stop = OpenDisplay(launch, offscreen, window)) return *stop;
  World world;
  const RunSystems run = BuildWorld(world, launch, offscreen.get(), window);
  return launch.headless ? RunHeadless(world, launch, run, offscreen.get()) : RunWindow(world, launch, run, window);
}
