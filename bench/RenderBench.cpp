/*
 * Builds a static scene of 154 numbered bricks and an optional crowd of balls, then times whole
 * engine frames over it. The null renderer is installed before the first frame, so the measured
 * work includes no real drawing. Its statistics are read after the loop, to set the frame time
 * against the amount of geometry and batches.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

using namespace eng;

// A full board (11 × 14 rounded bricks with numbers) and N balls, through sorting and batching.
static void BM_RenderBoardAndBalls(benchmark::State& state) {
  Engine engine;
  Engine::Service<Camera>().SetViewport(540, 960);
  // The cast relies on Install handing back the renderer it was given.
  auto* r = static_cast<NullRenderer*>(Renderer::Install(engine, std::make_shared<NullRenderer>()));
  const float cell = 4.5f / 11;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 11; ++x) {
      GameObject* go = GameObject::Create("brick");
      // Centres the board on x = 0: a cell is about 0.409 wide, so column 0 sits at -2.045 and
      // column 10 at 2.045.
      go->transform()->SetLocalPosition({-2.25f + (x + 0.5f) * cell, -3.2f + (y + 0.5f) * cell});
      auto* s = go->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{cell * 0.92f, cell * 0.92f}, Color::White(), cell * 0.18f);
      s->topLighten = 0.1f;
      s->sortingLayer = 1;
      go->AddComponent<TextRenderer>(std::to_string(x + y), cell * 0.42f, Color::White(), true)->sortingLayer = 2;
    }
  for (int i = 0; i < state.range(0); ++i) {
    GameObject* go = GameObject::Create("ball");
    // Rows of 40, spaced 0.1 apart: ball 299 is in column 19 of row 7, at (-0.1, -2.3). The
    // spacing is less than the 0.14 diameter, so neighbours overlap.
    go->transform()->SetLocalPosition({-2 + (i % 40) * 0.1f, -3 + (i / 40) * 0.1f});
    go->AddComponent<SpriteRenderer>(SpriteShape::Circle, Vec2{0.14f, 0.14f}, Color::White())->sortingLayer = 3;
  }
  for (auto _ : state) engine.Frame(1 / 60.f);
  state.counters["items"] = r->stats().items;
  state.counters["triangles"] = r->stats().triangles;
  state.counters["batches"] = r->stats().batches;
}
BENCHMARK(BM_RenderBoardAndBalls)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);
