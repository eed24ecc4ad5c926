#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScrollRect.h"
#include "game/flow/LevelManager.h"
#include "game/scene/HeadlessSetup.h"
#include "game/ui/dialog/Dialog.h"
#include "game/ui/dialogs/GameDialogTemplates.h"
#include "game/ui/dialogs/LevelListDialog.h"
#include "game/ui/home/LevelListLeader.h"

// Every allocation of the benchmark binary is counted, so a benchmark can tell how many a frame makes.
namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

// gcc takes the free() of a pointer from a replaced operator new for a mismatch; the pair is ours.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1 / 60.0f;

// The level list of all 450 levels (with the bonus and coming-soon cells) open on a 540 × 960
// window, drawn through the null renderer, scrolled by `step` canvas units a frame from the top to
// the end and back. Timed: whole frames (update, the list's recycling, drawing). Counted: the
// allocations a frame makes once the cells exist (the first pass both ways makes them).
void BM_LevelListScroll(benchmark::State& state) {
  eng::Engine engine;
  eng::Engine::Service<eng::Camera>().SetViewport(540, 960);
  HeadlessSetup::Install(engine, "");
  Dialog::ResetAll();
  GameDialogTemplates::EnsureRegistered();
  LevelManager::currentMaxLevel = 120;
  LevelManager::currentSelectLevel = 1;
  LevelListDialog* dialog = LevelListDialog::ShowDialog();
  if (!dialog) {
    state.SkipWithError("no level list");
    return;
  }
  engine.RunFrames(60, kFrame);  // the opening animation has ended
  eng::ScrollRect* scroll = dialog->scroll;
  float step = 30;
  float direction = 1;
  auto frame = [&] {
    float next = scroll->offset() + direction * step;
    if (next >= scroll->MaxOffset() || next <= 0) direction = -direction;
    scroll->SetOffset(next);
    engine.Frame(kFrame);
  };
  // Down and back up a few times in small steps: every cell exists now and has shown every kind of
  // level (each object allocates its first lookups once in its life).
  for (int i = 0; i < 6 * (static_cast<int>(scroll->MaxOffset() / step) + 2); ++i) frame();
  step = static_cast<float>(state.range(0));
  const int passFrames = static_cast<int>(scroll->MaxOffset() / step) + 2;
  for (int i = 0; i < 2 * passFrames; ++i) frame();

  const long long before = gAllocations.load();
  long long frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  const long long made = gAllocations.load() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(made) / static_cast<double>(frames) : 0;
  state.counters["cells"] = dialog->levelListLeader->CellCount();
  state.counters["items"] = static_cast<double>(dialog->levelItems.size());
  state.counters["passes"] = static_cast<double>(frames) / static_cast<double>(passFrames);
  Dialog::CloseAllDialogs(false);
  engine.RunFrames(2, kFrame);
  Dialog::ResetAll();
}
BENCHMARK(BM_LevelListScroll)->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace
