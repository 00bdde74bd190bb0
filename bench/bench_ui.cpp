// The screen tree's cost on the main thread with twelve forms open over the
// main screen, headless: what a rendered frame spends on the UI besides the
// GPU, that is the pointer's ray cast into the forms (the event system does
// one per pointer each frame) and the listing and rebuilding of every shown
// graphic for the 2D pass. The frames between are played untimed, so the
// forms' animations and texts change as they do in the game.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Overlay2D.h"
#include "engine/ui/UISystem.h"
#include "game/SUIFW/UIManager.h"
#include "tests/bench/HeadlessGame.h"

namespace {

using namespace tiptoe;

// Pop-ups and pages that open over the main screen without a run; each stays
// open under the next.
const char* const kForms[] = {"Setting",    "SelectSkin", "PlotWindow", "SignInAndTask", "ChestRoom", "SelectLanguage",
                              "RateUs",     "Tips",       "OffLine",    "GetPlotReward",       "GetTrailing", "GetDiscountSkin"};

void BM_ScreenTreeTwelveForms(benchmark::State& state) {
  GameBootOptions options;
  options.screens = true;
  bench::HeadlessGame game(options, "ui", {540, 900});
  UIManager* forms = UIManager::existing();
  UISystem* ui = UISystem::Find();
  if (!forms || !ui || game.State() != EGameState::GameMain) {
    state.SkipWithError("the main screen did not come up");
    return;
  }
  for (const char* name : kForms) forms->ShowUIForms(name);
  for (int i = 0; i < 40; ++i) game.world().Tick(bench::HeadlessGame::kDt);  // the forms' opening animations
  int open = 0;
  for (const char* name : kForms)
    if (BaseUIForm* form = forms->GetUI(name); form && form->gameObject()->activeInHierarchy()) ++open;
  if (open < 12) {
    state.SkipWithError(("only " + std::to_string(open) + " of the twelve forms are open").c_str());
    return;
  }
  Overlay2D overlay;
  size_t graphics = 0;
  for (auto _ : state) {
    ui->RaycastTop({270, 480});
    ui->DrawOverlay(overlay);
    state.PauseTiming();
    graphics = ui->Collect().size();
    overlay.Clear();
    game.world().Tick(bench::HeadlessGame::kDt);
    state.ResumeTiming();
  }
  state.counters["forms"] = open;
  state.counters["graphics"] = static_cast<double>(graphics);
}
BENCHMARK(BM_ScreenTreeTwelveForms)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
