/*
 * Times two small framework services: reuse of pooled objects and a bounded random draw. Pool and
 * generator are reached through static calls and outlive a single run, so each benchmark first
 * puts them into a known state.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "game/framework/GameRandom.h"
#include "game/framework/ObjectPool.h"

using namespace eng;

namespace {
struct BenchBall : Component {};
}  // namespace

// A warm pool: one pop and one push per ball, as a volley reuses its balls.
static void BM_PoolPopPush(benchmark::State& state) {
  Engine engine;
  // The benchmark function may run several times in one process, so leftovers from an earlier run
  // are dropped first.
  ObjectPool<BenchBall>::Clear(true);
  ObjectPool<BenchBall>::AddObjectPrefab("ball", [](GameObject* parent) {
    GameObject* go = GameObject::Create("ball", parent ? parent->transform() : nullptr);
    go->AddComponent<BenchBall>();
    return go;
  });
  const int n = static_cast<int>(state.range(0));
  std::vector<BenchBall*> out(n);
  // All n are popped before any is pushed back. Alternating pop and push could keep reusing one
  // object and leave the pool too small for the timed loop.
  for (auto& b : out) b = ObjectPool<BenchBall>::PopObject("ball");
  for (auto* b : out) ObjectPool<BenchBall>::PushObject("ball", b);
  for (auto _ : state) {
    for (auto& b : out) b = ObjectPool<BenchBall>::PopObject("ball");
    for (auto* b : out) ObjectPool<BenchBall>::PushObject("ball", b);
  }
  state.SetItemsProcessed(state.iterations() * n);
  // Emptied while the engine that its objects were created under still exists.
  ObjectPool<BenchBall>::Clear(true);
}
BENCHMARK(BM_PoolPopPush)->Arg(300);

static void BM_GameRandomRange(benchmark::State& state) {
  GameRandom::Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(GameRandom::Range(0, 11));
}
BENCHMARK(BM_GameRandomRange);

