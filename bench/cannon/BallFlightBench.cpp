#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/board/IInjured.h"
#include "game/cannon/BallBase.h"
#include "game/cannon/BallSpeciesManager.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/LayerMaskTool.h"
#include "game/cannon/PlayAreaBuilder.h"
#include "game/cannon/RecyclingBoard.h"

namespace {

// A brick that never breaks, so the volley keeps bouncing.
struct Wall : eng::Component, IInjured {
  std::optional<InjureResult> Injured(const DamageInfo&) override { return InjureResult{false}; }
};

// One physics step of a full volley in flight over a checkered 11 x 14 board.
void BM_VolleyPhysicsStep(benchmark::State& state) {
  eng::Engine engine;
  BallSpeciesManager::Instance().Clear();
  GameAreaUtils::Reset();
  auto pa = PlayAreaBuilder::Build(eng::GameObject::Create("root"));
  const float cell = GameAreaUtils::cellWidth();
  for (int y = 3; y < 14; ++y)
    for (int x = 0; x < 11; ++x) {
      if ((x + y) % 2) continue;
      auto* go = eng::GameObject::Create("brick");
      go->SetLayer(LayerMaskTool::EnemyLayer);
      go->transform()->SetPosition(eng::Vec3(GameAreaUtils::CellCenter(x, y)));
      go->AddComponent<eng::BoxCollider2D>()->SetSize({cell * 0.92f, cell * 0.92f});
      go->AddComponent<Wall>();
    }
  // The bottom board lets balls bounce instead of taking them home, so the volley stays in flight.
  pa.recyclingBoard->recycling = false;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    BallBase* b = pa.character->AddTempBallToWork(BallSpecies::Common);
    b->transform()->SetPosition({-2.0f + 4.0f * (i % 17) / 17.0f, -2.5f + 0.01f * i, 0});
    b->Hit(eng::Vec2{0.3f + 0.05f * (i % 7), 1.0f}.Rotated(static_cast<float>(i * 37 % 120) - 60));
  }
  engine.RunFrames(30, 0.02f);
  for (auto _ : state) engine.Frame(0.02f);
  state.counters["balls"] = static_cast<double>(pa.character->work_Ball.size());
}
BENCHMARK(BM_VolleyPhysicsStep)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
