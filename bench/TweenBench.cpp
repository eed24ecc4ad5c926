#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

using namespace eng;

// One frame of the tween manager with N looping moves running (bricks stepping down, coins flying).
static void BM_TweenFrame(benchmark::State& state) {
  Engine engine;
  TweenManager& tweens = Engine::Service<TweenManager>();
  for (int i = 0; i < state.range(0); ++i) {
    Transform* t = GameObject::Create()->transform();
    DOMove(t, {1, static_cast<float>(i)}, 0.6f).SetEase(Ease::OutCirc).SetLoops(-1, LoopType::Yoyo);
  }
  engine.Frame(1 / 60.f);
  for (auto _ : state) tweens.Update(1 / 60.f, 1 / 60.f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

// Starting and finishing short tweens, as a burst of hit effects does.
static void BM_TweenChurn(benchmark::State& state) {
  Engine engine;
  TweenManager& tweens = Engine::Service<TweenManager>();
  Transform* t = GameObject::Create()->transform();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) DOScale(t, 1.2f, 0.1f);
    engine.Frame(0.2f);
    engine.Frame(0.2f);
  }
  benchmark::DoNotOptimize(tweens.ActiveCount());
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TweenChurn);
