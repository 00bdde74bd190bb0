// formshot: opens one form of the game offscreen, runs some frames and saves
// a PNG, to look at a screen without playing up to it.
//   formshot --form Test --frames 12 --out loading.png
//   formshot --form TextSample --data 43 --language Japanese --out texts.png
// Flags: --form NAME (registry name, default Test), --data N (an int handed to
// the form), --frames N (default 10), --dt S (0.025), --size WxH (540x960;
// wider than tall gives the game's square picture between black bars),
// --language English|Chinese|ChineseTraditional|Japanese|Korean|French|German|
// Italian|Portuguese|Spanish (the device language, shown as the game shows it
// on a first start), --out FILE. --help prints this.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/SUIFW/UIManager.h"
#include "game/core/ZK_GameEvent.h"

using namespace tiptoe;

namespace {

bool ParseLanguage(const std::string& s, SystemLanguage& out) {
  const std::pair<const char*, SystemLanguage> names[] = {
      {"English", SystemLanguage::English},   {"Chinese", SystemLanguage::ChineseSimplified},
      {"ChineseTraditional", SystemLanguage::ChineseTraditional}, {"Japanese", SystemLanguage::Japanese},
      {"Korean", SystemLanguage::Korean},     {"French", SystemLanguage::French},
      {"German", SystemLanguage::German},     {"Italian", SystemLanguage::Italian},
      {"Portuguese", SystemLanguage::Portuguese}, {"Spanish", SystemLanguage::Spanish}};
  for (const auto& [n, l] : names)
    if (s == n) return out = l, true;
  return false;
}

constexpr const char* kUsage =
    "usage: formshot [--form NAME] [--data N] [--frames N] [--dt S] [--size WxH] [--language NAME] --out FILE\n"
    "  --form NAME      the form's registry name (default Test)\n"
    "  --data N         an int handed to the form when it opens\n"
    "  --frames N       frames to run before the picture (default 10), --dt S each (default 0.025)\n"
    "  --size WxH       picture size (default 540x960); wider than tall draws the game's square\n"
    "                   picture between black bars, as the window does\n"
    "  --language NAME  English, Chinese, ChineseTraditional, Japanese, Korean, French, German,\n"
    "                   Italian, Portuguese or Spanish: the device language (default English)\n"
    "  --out FILE       the PNG to write\n";

int Usage(const char* why) {
  std::fprintf(stderr, "formshot: %s\n%s", why, kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string form = "Test", out;
  int frames = 10, width = 540, height = 960;
  float dt = 0.025f;
  bool hasData = false;
  int data = 0;
  SystemLanguage language = SystemLanguage::English;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") return std::fputs(kUsage, stdout), 0;
    if (i + 1 >= argc) return Usage(("missing value after " + a).c_str());
    std::string v = argv[++i];
    if (a == "--form") form = v;
    else if (a == "--data") hasData = true, data = std::atoi(v.c_str());
    else if (a == "--frames") frames = std::atoi(v.c_str());
    else if (a == "--dt") dt = static_cast<float>(std::atof(v.c_str()));
    else if (a == "--out") out = v;
    else if (a == "--size") {
      if (std::sscanf(v.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return Usage("bad --size");
    } else if (a == "--language") {
      if (!ParseLanguage(v, language)) return Usage(("unknown language " + v).c_str());
    } else {
      return Usage(("unknown flag " + a).c_str());
    }
  }
  if (out.empty()) return Usage("--out is required");
  if (frames < 1 || !(dt > 0)) return Usage("--frames must be 1 or more and --dt positive");

  Layers::Load();
  Platform::SetDeviceLanguage(language);
  auto display = Display::OpenOffscreen(width, height, 0, /*portrait=*/true);
  if (!display) return 1;
  World world;
  world.AddSystem<InputSystem>();
  world.AddSystem<RenderSystem>(display->CreateRenderBackend());
  std::string error;
  if (!DataModule::DataModuleManager::instance()->LoadAllDataModule(&error)) Log::Error(error);
  ZK_GameEvent::instance();
  UIManager::GetInstance()->ShowUIForms(form, hasData ? std::any(data) : std::any());
  for (int i = 0; i < frames; ++i) world.Tick(dt);
  if (!display->SaveScreenshot(out)) return 1;
  Log::Info("formshot: " + form + " after " + std::to_string(frames) + " frames -> " + out);
  return 0;
}
