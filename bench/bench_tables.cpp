// Start-up cost of the configuration tables: reading and parsing all seventeen
// files of resources/Json/ (target: under 5 ms), and the parse alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/DataModule/DataModuleManager.h"
#include "game/DataModule/JsonHelper.h"
#include "game/DataModule/TableTextData.h"

namespace {

void BM_LoadAllTables(benchmark::State& state) {
  tiptoe::Log::SetEcho(false);
  for (auto _ : state) {
    DataModule::DataModuleManager::Reset();
    std::string error;
    bool ok = DataModule::DataModuleManager::instance()->LoadAllDataModule(&error);
    if (!ok) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(ok);
  }
  DataModule::DataModuleManager::Reset();
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The largest table, already in memory: the reader's own share of the load.
void BM_ParseTextTable(benchmark::State& state) {
  auto text = tiptoe::Resources::LoadText("Json/TableText");
  if (!text) {
    state.SkipWithError("resources/Json/TableText.json is missing");
    return;
  }
  for (auto _ : state) {
    DataModule::DataTable<DataModule::TableTextData> table;
    bool ok = DataModule::JsonHelper::DeserializeFromJsonString(*text, "TableText", &table, nullptr);
    benchmark::DoNotOptimize(ok);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text->size()));
}
BENCHMARK(BM_ParseTextTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
