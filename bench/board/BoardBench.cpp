#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "game/board/BrickZone.h"
#include "game/board/GameBrickAssetManager.h"
#include "game/board/GameHelper.h"

namespace {

// An 11-column level whose every cell of the 14 board rows holds a wood block, and more rows waiting.
LevelDataPtr FullLevel(int rows) {
  auto l = std::make_shared<LevelData>();
  l->width = 11;
  l->height = 14;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < 11; ++x) l->bricks.emplace_back(static_cast<int>(BrickType::WoodBlock), x, y, 1000);
  return l;
}

}  // namespace

// One turn end on a full board: every brick asks to step, the next row comes in, draw orders reset.
static void BM_BoardTurnFullBoard(benchmark::State& state) {
  eng::Engine engine;
  GameBrickAssetManager::Instance().OnInit();
  auto* zone = eng::GameObject::Create("Board")->AddComponent<BrickZone>();
  auto level = FullLevel(14 + 400);
  zone->StartNewGame(level);
  int turns = 0;
  for (auto _ : state) {
    // Free the bottom row so the whole board walks down one step.
    state.PauseTiming();
    for (int x = 0; x < 11; ++x)
      if (BrickBase* b = zone->GetBrick(x, 0)) b->OnDie();
    engine.RunFrames(40);
    if (++turns > 390) {
      zone->StartNewGame(level);
      turns = 0;
    }
    state.ResumeTiming();
    zone->MoveDown(false);
  }
}
BENCHMARK(BM_BoardTurnFullBoard)->Unit(benchmark::kMicrosecond);

// The 3 x 3 neighbourhood query an exploding brick makes, on a full board.
static void BM_NeighbourQuery(benchmark::State& state) {
  eng::Engine engine;
  GameBrickAssetManager::Instance().OnInit();
  auto* zone = eng::GameObject::Create("Board")->AddComponent<BrickZone>();
  zone->StartNewGame(FullLevel(14));
  int i = 0;
  for (auto _ : state) {
    auto n = GameHelper::GetNeighborBricks(*zone, i % 11, (i / 11) % 14, 1);
    benchmark::DoNotOptimize(n.data());
    ++i;
  }
}
BENCHMARK(BM_NeighbourQuery);

// One idle frame of a full board (idle blends, breathing, tints) without drawing.
static void BM_BoardFrameFullBoard(benchmark::State& state) {
  eng::Engine engine;
  GameBrickAssetManager::Instance().OnInit();
  auto* zone = eng::GameObject::Create("Board")->AddComponent<BrickZone>();
  zone->StartNewGame(FullLevel(14));
  engine.RunFrames(60);
  for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(BM_BoardFrameFullBoard)->Unit(benchmark::kMicrosecond);

// Starting a game on a board filled to its last cell: every brick is taken from the pool, placed and
// given its appearance. The time per brick (items) stays flat as the board grows: 64 columns is the
// widest a level file may be, 128 a board only code can build.
static void BM_BoardStartFullBoard(benchmark::State& state) {
  eng::Engine engine;
  GameBrickAssetManager::Instance().OnInit();
  auto* zone = eng::GameObject::Create("Board")->AddComponent<BrickZone>();
  const int width = static_cast<int>(state.range(0));
  auto level = std::make_shared<LevelData>();
  level->width = width;
  level->bricks.emplace_back(static_cast<int>(BrickType::WoodBlock), 0, 0, 1000);
  zone->StartNewGame(level);  // sizes the grid for this width
  level->height = zone->verCellNum;
  level->bricks.clear();
  for (int y = 0; y < zone->verCellNum; ++y)
    for (int x = 0; x < width; ++x) level->bricks.emplace_back(static_cast<int>(BrickType::WoodBlock), x, y, 1000);
  for (auto _ : state) {
    zone->StartNewGame(level);
    state.PauseTiming();
    engine.RunFrames(60);  // the bricks' entrance ends before the next start
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(level->bricks.size()));
  state.counters["bricks"] = static_cast<double>(level->bricks.size());
}
BENCHMARK(BM_BoardStartFullBoard)->Arg(16)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);
