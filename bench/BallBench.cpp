// The game's own cost with balls in flight: the real scene, headless, with real BallBase balls.
//
// Targets (checked by reading the output, never by a test):
//   BM_BallStep/2000   <= 150 ns per ball-step (counter ns_per_ball_step)
//   BM_Volley          >= 300 x real time      (counter x_real_time)
//   BM_EffectVolley    >= 300 x real time      (counter x_real_time)
//   BM_ConveyorVolley  >= 300 x real time      (counter x_real_time)
//   BM_Frame/500       <= 2 ms per frame
//   BM_BallStep/2000 run alone: peak memory <= 100 MB (counter peak_mb)
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/board/BrickZone.h"
#include "game/sim/AimGesture.h"
#include "game/cannon/BallBase.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/flow/EventListener.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelSource.h"
#include "game/flow/Reg.h"
#include "game/framework/GameRandom.h"
#include "game/scene/GameScene.h"
#include "game/scene/HeadlessSetup.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = eng::Time::kFixedDeltaTime;  // one frame of exactly one fixed step
constexpr float kFrame = 1.0f / 60.0f;

// The level files beside this source. A compiler cache with a base folder makes __FILE__ relative to
// the build folder, where the benchmark binary is linked: resolve it from there, whatever the working
// folder.
std::string BenchLevel(const char* name) {
  std::filesystem::path source(__FILE__);
  if (source.is_relative()) {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) source = exe.parent_path() / source;
  }
  return (source.parent_path() / "data" / name).lexically_normal().string();
}

double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

// The game scene as the simulator builds it, playing one main-mode level file; `draw` as a window
// would (into the null renderer), or not at all as the simulator runs.
struct HeadlessGame {
  std::unique_ptr<eng::Engine> engine;
  GameScene scene;

  HeadlessGame(const std::string& levelFile, bool draw) : engine(std::make_unique<eng::Engine>()) {
    HeadlessSetup::Install(*engine, "", draw);
    GameRandom::Seed(1);
    scene = GameScene::Build(*engine);
    engine->RunFrames(1, kFrame);
    LevelSource::overrideFile = levelFile;
    LevelManager::SetSelectLevel(1);
  }
  ~HeadlessGame() {
    engine.reset();
    LevelSource::overrideFile.clear();
  }
  bool Start() {
    scene.controller->StartNewGame(GameMode::Main, LevelType::Main);
    engine->RunFrames(1, kFrame);
    return LevelManager::levelLoadError.empty();
  }
  Character& cannon() { return *scene.character; }
};

// Keeps `count` balls in flight: a ball that came home is fired again from a spot along the bottom,
// in a fixed fan of directions (the same sequence every run).
struct BallFeeder {
  Character& cannon;
  size_t count;
  uint32_t seq = 0;
  size_t launched = 0;

  void TopUp() {
    const eng::Vec2 birth = GameAreaUtils::BallBirthPoint();
    while (cannon.work_Ball.size() < count) {
      seq = seq * 1664525u + 1013904223u;
      const float u = static_cast<float>(seq >> 8) / static_cast<float>(1u << 24);
      const float x = birth.x + (u - 0.5f) * 4.0f;
      const float angle = 15.0f + 150.0f * std::fmod(u * 97.0f, 1.0f);
      BallBase* ball = cannon.GetBall();
      ball->Unpause();
      ball->transform()->SetPosition({x, birth.y, 0});
      ball->Hit(eng::Vec2::FromAngleDeg(angle));
      ++launched;
    }
  }
};

// Times the fixed step of each frame alone: from the last frame-begin hook to the last hook after the
// fixed step (the collision world's transform pick-up included).
struct FixedStepTimer {
  eng::Engine& engine;
  Clock::time_point begin{};
  double seconds = 0;
  int hooks[2];
  explicit FixedStepTimer(eng::Engine& e) : engine(e) {
    hooks[0] = e.AddHook(eng::Engine::Hook::FrameBegin, [this] { begin = Clock::now(); }, 1 << 20);
    hooks[1] = e.AddHook(eng::Engine::Hook::AfterFixedStep,
                         [this] { seconds = std::chrono::duration<double>(Clock::now() - begin).count(); }, 1 << 20);
  }
  ~FixedStepTimer() {
    for (int h : hooks) engine.RemoveHook(h);
  }
};

// Marks the end of the warm-up, for instruction counts of the timed steps alone:
//   valgrind --tool=callgrind --zero-before=MeasuredStepsBegin --toggle-collect='eng::Scene::FixedUpdate()' ...
extern "C" [[gnu::noinline]] void MeasuredStepsBegin() { asm volatile(""); }

// N balls in flight on a board that never breaks; the time of one fixed step of all of them,
// arrivals and their casts included (the re-launch of balls that came home is not timed).
void BallSteps(benchmark::State& state, const char* level) {
  const auto n = static_cast<size_t>(state.range(0));
  HeadlessGame game(BenchLevel(level), false);
  if (!game.Start()) {
    state.SkipWithError(LevelManager::levelLoadError.c_str());
    return;
  }
  BallFeeder feeder{game.cannon(), n};
  FixedStepTimer timer(*game.engine);
  // Warm up until the balls are spread over their paths.
  for (int i = 0; i < 100; ++i) {
    feeder.TopUp();
    game.engine->Frame(kStep);
  }
  const size_t warmLaunches = feeder.launched;
  MeasuredStepsBegin();
  double total = 0;
  for (auto _ : state) {
    feeder.TopUp();
    game.engine->Frame(kStep);
    state.SetIterationTime(timer.seconds);
    total += timer.seconds;
  }
  const double steps = static_cast<double>(state.iterations());
  state.counters["ns_per_ball_step"] = total * 1e9 / (steps * static_cast<double>(n));
  state.counters["launches_per_step"] = static_cast<double>(feeder.launched - warmLaunches) / steps;
  state.counters["peak_mb"] = PeakMegabytes();
}
// The full 11 x 14 board: row 0 sits on the bottom edge, so a ball rises from the cannon, bounces
// off the lowest row and is home again within a few steps; arrivals dominate.
void BM_BallStep(benchmark::State& state) { BallSteps(state, "full11.json"); }
BENCHMARK(BM_BallStep)->Arg(100)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Only the upper seven rows: balls cross the open half of the board, flight dominates.
void BM_BallStepOpenBoard(benchmark::State& state) { BallSteps(state, "open11.json"); }
BENCHMARK(BM_BallStepOpenBoard)->Arg(100)->Arg(500)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Whole volleys of one level file, run as the simulator runs them (no drawing): fired like a player
// fires them (press, hold, release through the input) at `aim` degrees from straight up, then 1/60 s
// frames until the turn ends with the last ball home. Counts simulated against wall seconds.
void Volleys(benchmark::State& state, const char* level, double aim) {
  double simulated = 0, wall = 0, bricksLeft = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<HeadlessGame>(BenchLevel(level), false);
    if (!game->Start()) {
      state.SkipWithError(LevelManager::levelLoadError.c_str());
      return;
    }
    Character& cannon = game->cannon();
    int turnEnds = 0;
    Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                            EventListener(&turnEnds, 1, [&turnEnds](AppEvent&) { ++turnEnds; }), -101);
    eng::Engine& engine = *game->engine;
    engine.RunUntil([&] { return cannon.State() == ECharacterState::None && !cannon.Moving(); }, 600, kFrame);
    state.ResumeTiming();

    const auto t0 = Clock::now();
    int f = 0;
    AimGesture::Fire(engine, cannon, aim, kFrame);
    f += 3;
    while (turnEnds == 0 && f < 60 * 600) {
      engine.Frame(kFrame);
      ++f;
    }
    wall += std::chrono::duration<double>(Clock::now() - t0).count();

    state.PauseTiming();
    if (turnEnds == 0) {
      state.SkipWithError("the volley did not come back within ten simulated minutes");
      return;
    }
    simulated += f * static_cast<double>(kFrame);
    bricksLeft += static_cast<double>(game->scene.brickZone->AllBricks().size());
    Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                               EventListener(&turnEnds, 1, [](AppEvent&) {}));
    game.reset();
    state.ResumeTiming();
  }
  const double volleys = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = wall > 0 ? simulated / wall : 0;
  state.counters["sim_seconds"] = simulated / volleys;
  state.counters["bricks_left"] = bricksLeft / volleys;
}

// A volley of 200 balls on a 9-column board of zombies, wood, iron and triangles.
void BM_Volley(benchmark::State& state) { Volleys(state, "volley9.json", 25.0); }  // right of straight up
BENCHMARK(BM_Volley)->Unit(benchmark::kMillisecond);

// A volley of 2000 balls on an 11-column board full of effect bricks (bench/data/effect11.json), top
// down: zombies (wood above the column firecrackers) behind a row of iron that no blast crosses, so
// the level is never won mid-volley; bombs next to bombs with thunder bricks and firecrackers; three
// rows of lasers with open rows between; a shelf of bombs, thunder bricks, firecrackers and wood with a
// two-cell gap. Fired through the gap, every ball bounces about the laser rows and fires a laser at
// each pass; the lasers wear the exploders down until they set each other off, and the thunder bricks
// strike at every laser hit.
void BM_EffectVolley(benchmark::State& state) { Volleys(state, "effect11.json", 5.0); }
BENCHMARK(BM_EffectVolley)->Unit(benchmark::kMillisecond);

// A volley of 2000 balls on an 11-column board of conveyor belts (bench/data/conveyor11.json): two
// belts of two rows by four beside the cannon's lane and two rings of eight round a wood block, every
// other conveyor carrying a wood block from the start, four moving blocks sliding in the two rows
// between the belts, under a shelf of wood open in the middle and a top row of zombies that outlast
// the volley. The belts move every second and the blocks every frame while the balls bounce among
// them. (Blocks sliding in the closed corridors above the belts can hold a ball for good: the
// recall, which this benchmark never presses, is how a player ends such a volley.)
void BM_ConveyorVolley(benchmark::State& state) { Volleys(state, "conveyor11.json", 5.0); }
BENCHMARK(BM_ConveyorVolley)->Unit(benchmark::kMillisecond);

// A volley of 2000 balls on an 11-column board of sliding blocks (bench/data/moving11.json): six rows
// of three moving blocks, each sliding in its row and turning at the others and the walls, under
// zombies behind a row of iron. Every block moves its collider every frame and changes cells as it
// slides, while the balls bounce among them.
void BM_MovingBlockVolley(benchmark::State& state) { Volleys(state, "moving11.json", 5.0); }
BENCHMARK(BM_MovingBlockVolley)->Unit(benchmark::kMillisecond);

// One full headless frame (fixed step, update, late update, drawing into the null renderer, end of
// frame) with 500 balls in flight; a frame of 0.02 s holds exactly one fixed step.
void BM_Frame(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  HeadlessGame game(BenchLevel("full11.json"), true);
  if (!game.Start()) {
    state.SkipWithError(LevelManager::levelLoadError.c_str());
    return;
  }
  BallFeeder feeder{game.cannon(), n};
  for (int i = 0; i < 100; ++i) {
    feeder.TopUp();
    game.engine->Frame(kStep);
  }
  for (auto _ : state) {
    feeder.TopUp();
    const auto t0 = Clock::now();
    game.engine->Frame(kStep);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
  }
}
BENCHMARK(BM_Frame)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
