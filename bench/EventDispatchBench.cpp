// One CHARACTER_BALLS_FALL_DOWN to 50 listeners, one of which removes and re-adds another listener
// mid-dispatch (the one-shot pattern of bricks and props): the re-add forces the private copy.
#include <benchmark/benchmark.h>

#include "game/flow/EventDispatcher.h"

namespace {

struct Sink {
  long calls = 0;
  void OnFall(AppEvent&) { ++calls; }
};

void BM_EventDispatch(benchmark::State& state) {
  EventDispatcher bus;
  std::vector<Sink> sinks(50);
  constexpr AppEventType kind = AppEventType::CHARACTER_BALLS_FALL_DOWN;
  for (int i = 0; i < 48; ++i) bus.AddEventListener(kind, EventListener(&sinks[i], &Sink::OnFall), i % 3 == 0 ? 0 : -1);
  const EventListener victim(&sinks[48], &Sink::OnFall);
  bus.AddEventListener(kind, victim, -100);
  bus.AddEventListener(kind, EventListener(&sinks, 0, [&](AppEvent&) {
                         bus.RemoveEventListener(kind, victim);
                         bus.AddEventListener(kind, victim, -100);
                       }));
  for (auto _ : state) {
    AppEvent evt = AppEvent::Create(kind, 2);
    bus.DispatchEvent(evt);
  }
  benchmark::DoNotOptimize(sinks[0].calls);
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_EventDispatch);

}  // namespace
