/*
 * Gives the cannon suites a play area to run in: PlayAreaBuilder makes the walls and the
 * character, FakeBrick stands in for bricks, and EventLog counts what the cannon raises. SetUp
 * points the brick probe at FakeBrick and the input at the pointer member, so tests steer by
 * setting flags and pointer frames and then stepping the engine. The probe, input source, events,
 * random seed and ball species manager are shared by all tests, so they are reset before anything
 * is built.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "game/cannon/BallBase.h"
#include "game/cannon/BallSpeciesManager.h"
#include "game/cannon/BrickProbe.h"
#include "game/cannon/CInput.h"
#include "game/cannon/CannonEvents.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GameCamera.h"
#include "game/cannon/LayerMaskTool.h"
#include "game/cannon/PlayAreaBuilder.h"
#include "game/cannon/RecyclingBoard.h"
#include "game/framework/CollectionHelper.h"
#include "game/framework/GameRandom.h"

// Names of the cannon tests live apart: other suites have fixtures of the same names.
namespace cannon_test {

// A brick stand-in: a box on the enemy layer that counts its hits.
struct FakeBrick : eng::Component, IInjured {
  int hits = 0;
  // Read in two places: Injured returns it as its result, and the passesThrough probe reports it
  // before any hit.
  bool continueMove = false;
  // Only the probe reads this. Injured would still count a hit, so a count of zero shows that the
  // ball skipped the call.
  bool dying = false;
  bool ordinary = true;
  std::optional<InjureResult> Injured(const DamageInfo& info) override {
    // Counted before the result is chosen, so pass-through contacts count too.
    ++hits;
    lastBall = info.HitObj;
    if (continueMove) return InjureResult{true};
    return InjureResult{false};
  }
  BallBase* lastBall = nullptr;
};

// The size is the full extent: the default box centred at y = 1 runs from 0.8 to 1.2.
inline FakeBrick* MakeBrick(eng::Vec2 center, eng::Vec2 size = {0.4f, 0.4f}) {
  auto* go = eng::GameObject::Create("Brick");
  go->SetLayer(LayerMaskTool::EnemyLayer);
  go->transform()->SetPosition(eng::Vec3(center));
  go->AddComponent<eng::BoxCollider2D>()->SetSize(size);
  return go->AddComponent<FakeBrick>();
}

// Records the cannon's events.
struct EventLog {
  std::vector<ECharacterState> fallDown;
  int firstDown = 0, hitBall = 0, inited = 0, drawLine = 0;
  // The listeners capture this object's address, so it must not move; the fixture holds it by
  // unique_ptr and clears the events in TearDown before it is destroyed.
  EventLog() {
    CannonEvents::Listen(AppEventType::CHARACTER_BALLS_FALL_DOWN, this,
                         [this](const AppEvent& e) { fallDown.push_back(e.GetValue<ECharacterState>()); });
    CannonEvents::Listen(AppEventType::CHARACTER_BALL_FIRST_DOWN, this, [this](const AppEvent&) { ++firstDown; });
    CannonEvents::Listen(AppEventType::CHARACTER_HIT_BALL, this, [this](const AppEvent&) { ++hitBall; });
    CannonEvents::Listen(AppEventType::CHARACTER_INITED, this, [this](const AppEvent&) { ++inited; });
    CannonEvents::Listen(AppEventType::STAR_DRAW_LINE, this, [this](const AppEvent&) { ++drawLine; });
  }
};

class CannonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRandom::Seed(7);
    // Has to precede the build and the log, whose listeners a later clear would remove.
    CannonEvents::ClearAll();
    BrickProbe::Reset();
    BrickProbe::isBrick = [](eng::GameObject* o) { return o->GetComponent<FakeBrick>() != nullptr; };
    BrickProbe::isDying = [](eng::GameObject* o) {
      auto* b = o->GetComponent<FakeBrick>();
      return b && b->dying;
    };
    BrickProbe::isOrdinaryBrick = [](eng::GameObject* o) {
      auto* b = o->GetComponent<FakeBrick>();
      return b && b->ordinary;
    };
    BrickProbe::passesThrough = [](eng::GameObject* o) {
      auto* b = o->GetComponent<FakeBrick>();
      return b && b->continueMove;
    };
    BallSpeciesManager::Instance().Clear();
    GameAreaUtils::Reset();
    CInput::pointerSource = [this] { return pointer; };
    Reg::IsTestMode = false;
    root = eng::GameObject::Create("PlayArea");
    area = PlayAreaBuilder::Build(root);
    // Created before StartNewGame so that this first game's CHARACTER_INITED is counted; a test
    // that restarts once therefore sees 2.
    log = std::make_unique<EventLog>();
    level = std::make_shared<LevelData>();
    level->ballNum = 5;
    cannon()->StartNewGame(level);
    engine.Frame(1 / 60.f);
  }
  void TearDown() override {
    // The source captures the fixture, so it must not outlive it.
    CInput::pointerSource = nullptr;
    CannonEvents::ClearAll();
    BrickProbe::Reset();
  }

  Character* cannon() { return area.character; }
  eng::Vec2 CannonScreen() { return GameCamera::WorldToScreen(cannon()->Position()); }
  // A screen point in the given world direction from the cannon.
  eng::Vec2 ScreenToward(eng::Vec2 dir, float dist = 3) {
    // Only the direction of dir matters: {0.3, 1} and {0.6, 2} give the same point, dist units
    // from the cannon.
    return GameCamera::WorldToScreen(cannon()->Position() + dir.Normalized() * dist);
  }
  bool RunUntilIdle(int maxFrames = 60 * 60) {
    return engine.RunUntil([&] { return cannon()->State() == ECharacterState::None && !cannon()->Moving(); }, maxFrames);
  }
  // Plays one press-drag-release gesture towards screen point p.
  void Gesture(eng::Vec2 p, int holdFrames = 30) {
    // The press and the release are each set for one frame only, with plain holding in between;
    // the blank frame at the end keeps the release from being read twice.
    pointer = {true, true, false, p};
    engine.Frame(1 / 60.f);
    pointer = {false, true, false, p};
    for (int i = 0; i < holdFrames; ++i) engine.Frame(1 / 60.f);
    pointer = {false, false, true, p};
    engine.Frame(1 / 60.f);
    pointer = {};
  }

  eng::Engine engine;
  eng::GameObject* root = nullptr;
  PlayAreaBuilder::PlayArea area;
  std::unique_ptr<EventLog> log;
  LevelDataPtr level;
  CInput::PointerFrame pointer;
};

}  // namespace cannon_test
