#include <benchmark/benchmark.h>

#include "game/board/endless/EndlessBricksGenerator.h"
#include "game/framework/GameRandom.h"

// One generated row of the 11-column endless board, as the board asks at every turn end.
static void BM_EndlessRow(benchmark::State& state) {
  EndlessBricksGenerator gen;
  LevelData level;
  level.width = 11;
  level.height = 14;
  GameRandom::Seed(1);
  int step = 0;
  for (auto _ : state) {
    auto row = gen.NewRandomBricksData(level, 0, {step++ % 500, 14});
    benchmark::DoNotOptimize(row.data());
  }
}
BENCHMARK(BM_EndlessRow);
