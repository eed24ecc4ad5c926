#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics2D.h"

using namespace eng;

namespace {

constexpr float kWidth = 4.5f, kHeight = 6.4f, kBall = 0.07f;
constexpr int kCols = 11, kRows = 14;

struct Cast {
  Vec2 origin, dir;
};

// A play area with three walls and an 11 x 14 board of bricks (every `keepOneIn`-th kept, by a fixed
// pattern), and casts fanned out from the bottom edge.
struct Board {
  Engine engine;
  std::vector<Cast> casts;

  explicit Board(int keepOneIn) {
    auto box = [](Vec2 pos, Vec2 size) {
      GameObject* go = GameObject::Create("box");
      go->transform()->SetLocalPosition({pos.x, pos.y, 0});
      go->AddComponent<BoxCollider2D>()->SetSize(size);
    };
    const float cell = kWidth / kCols, bottom = -kHeight / 2;
    box({-kWidth / 2 - 0.5f, 0}, {1, kHeight + 2});
    box({kWidth / 2 + 0.5f, 0}, {1, kHeight + 2});
    box({0, kHeight / 2 + 0.5f}, {kWidth + 2, 1});
    uint32_t pattern = 12345;
    for (int y = 1; y <= kRows; ++y)
      for (int x = 0; x < kCols; ++x) {
        pattern = pattern * 1664525u + 1013904223u;
        if ((pattern >> 16) % keepOneIn != 0) continue;
        box({-kWidth / 2 + cell * (x + 0.5f), bottom + cell * (y + 0.5f)}, {cell * 0.96f, cell * 0.96f});
      }
    for (int i = 0; i < 256; ++i) {
      float x = -2.1f + 4.2f * ((i * 37) % 256) / 255.f;
      float angle = 10 + 160 * ((i * 101) % 256) / 255.f;
      casts.push_back({{x, bottom + kBall}, Vec2::FromAngleDeg(angle)});
    }
    Engine::Service<CollisionWorld>().SyncTransforms();
  }
};

// Arg: whether each query checks every collider's transform first (the default) or not.
void BM_CircleCast(benchmark::State& state) {
  Board board(1);
  Engine::Service<CollisionWorld>().autoSyncTransforms = state.range(0) != 0;
  size_t i = 0;
  for (auto _ : state) {
    const Cast& c = board.casts[i++ & 255];
    benchmark::DoNotOptimize(Physics2D::CircleCast(c.origin, kBall, c.dir, 20.f));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CircleCast)->ArgName("autoSync")->Arg(1)->Arg(0);

// The ball's query: every hit along an unbounded path, into a reused vector.
void BM_CircleCastAll(benchmark::State& state) {
  Board board(static_cast<int>(state.range(0)));
  auto& world = Engine::Service<CollisionWorld>();
  std::vector<RaycastHit2D> hits;
  size_t i = 0, total = 0;
  for (auto _ : state) {
    const Cast& c = board.casts[i++ & 255];
    world.CircleCastAll(c.origin, kBall, c.dir, std::ldexp(1.f, 31), -1, hits);
    total += hits.size();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["hits"] = benchmark::Counter(static_cast<double>(total) / state.iterations());
}
BENCHMARK(BM_CircleCastAll)->Arg(1)->Arg(2);

}  // namespace


// The transform check of the full board's 157 colliders. Arg: whether a collider's transform was
// written since the last sync (the check runs) or nothing a collider follows moved (it is skipped).
void BM_SyncTransforms(benchmark::State& state) {
  Board board(1);
  auto& world = Engine::Service<CollisionWorld>();
  Transform* moved = nullptr;
  for (GameObject* go : Engine::Current()->scene().Roots())
    if (go->GetComponent<BoxCollider2D>()) moved = go->transform();
  const bool touch = state.range(0) != 0;
  for (auto _ : state) {
    if (touch) moved->SetLocalPosition(moved->localPosition());
    world.SyncTransforms();
  }
}
BENCHMARK(BM_SyncTransforms)->ArgName("moved")->Arg(1)->Arg(0);
