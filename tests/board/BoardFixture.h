#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "game/board/BoardDeps.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/board/GameBrickAssetManager.h"
#include "game/board/IBoardGame.h"
#include "game/flow/GameModeTypes.h"
#include "game/scene/GameEffects.h"

// A mode runner that records what the board asks and makes the next level row like the main mode.
struct FakeRunner : IGameModeRunner {
  BrickZone* zone = nullptr;
  bool endGame = false, endWin = false;
  int movedDown = 0, reachedBottom = 0, revived = 0;
  std::vector<bool> gameOvers;
  void Setup(LevelType) override {}
  void Refresh(LevelType) override {}
  LevelDataPtr LoadLevel() override { return nullptr; }
  void OnStartNewGame() override {}
  void ShowGameStartDialog() override {}
  void OnBallsFallDown(bool) override {}
  void OnScoreChanged(int) override {}
  bool IsBricksCanMoveDown() override { return true; }
  void OnBricksMoveDown(bool) override { ++movedDown; }
  void OnBrickReachBottom(BrickBase*) override { ++reachedBottom; }
  void CreateNewRow() override { zone->CreateNewHor(); }
  bool CheckGameEnd(bool, bool& win) override {
    win = endWin;
    return endGame;
  }
  void GameOver(bool win) override { gameOvers.push_back(win); }
  void Revive() override { ++revived; }
};

// The game around the board, recording every call.
struct FakeGame : IBoardGame {
  GameController::State state = GameController::State::Run;
  FakeRunner runner;
  int attacks = 0, stopAllBall = 0, scoreCalls = 0, combo = 0, revives = 0;
  bool working = false;
  std::vector<bool> ends;
  std::vector<bool> warnings;
  std::map<const BallBase*, BrickColor> balls;
  GameController::State GameState() const override { return state; }
  void GameEnd(bool win) override {
    ends.push_back(win);
    state = GameController::State::Stop;
  }
  void Warning(bool on) override { warnings.push_back(on); }
  IGameModeRunner* Runner() override { return &runner; }
  bool CanAttackCharacter() const override { return state == GameController::State::Run; }
  void AttackCharacter(int d) override { attacks += d; }
  void ReviveGame() override {
    ++revives;
    state = GameController::State::Run;
  }
  bool IsCharacterWorking() const override { return working; }
  void StopAllBall() override { ++stopAllBall; }
  int OnBrickDieScore() override { return 10 * ++scoreCalls; }
  BrickColor BallColor(const BallBase* b) const override {
    auto it = balls.find(b);
    return it == balls.end() ? BrickColor::None : it->second;
  }
};

inline BrickData Entry(BrickType t, int x, int y, int life, BrickColor c = BrickColor::None) {
  BrickData d(static_cast<int>(t), x, y, life);
  d.brickColor = c;
  return d;
}

// An entry of a kind with a triangle extension (the triangle, the iron triangle), turned `turn`.
inline BrickData TriangleEntry(BrickType t, int x, int y, int life, TriangleType turn, BrickColor c = BrickColor::None) {
  BrickData d = Entry(t, x, y, life, c);
  auto info = std::make_unique<TriangleTileInfo>();
  info->triangleType = turn;
  d.interfaceEntity = std::move(info);
  return d;
}

// Registers a brick class of a test under the template name of a kind.
template <class T>
void RegisterTestKind(BrickType type) {
  std::string name = BrickData(static_cast<int>(type)).PrefabAsset();
  BrickPool::AddObjectPrefab(name, [name](eng::GameObject*) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<eng::BoxCollider2D>();
    go->AddComponent<T>();
    return go;
  });
}

// A board in a real scene (pool, templates, tweens, routines), stepped at 60 frames a second.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRandom::Seed(12345);
    BrickPool::Clear();
    GameBrickAssetManager::Instance().OnInit();
    GameEffects::Register();
    BrickZone::SetGame(&game);
    zone = eng::GameObject::Create("Board")->AddComponent<BrickZone>();
    game.runner.zone = zone;
  }
  void TearDown() override { BrickZone::SetGame(nullptr); }
  // Puts another recording game (one derived from FakeGame) round the board.
  void UseGame(FakeGame& other) {
    BrickZone::SetGame(&other);
    other.runner.zone = zone;
  }
  // Width 7 gives a grid of 8 rows (0-7) on the standard play area.
  LevelDataPtr Level(std::vector<BrickData> bricks, int width = 7, int height = 8) {
    auto l = std::make_shared<LevelData>();
    l->width = width;
    l->height = height;
    l->bricks = std::move(bricks);
    return l;
  }
  LevelDataPtr Start(std::vector<BrickData> bricks, int width = 7) {
    auto l = Level(std::move(bricks), width);
    zone->StartNewGame(l);
    return l;
  }
  // One turn end: the board steps down and the next row comes; then the tweens finish.
  void Turn() {
    zone->MoveDown(false);
    Settle();
  }
  void Settle(float seconds = 1.0f) { engine.RunFrames(static_cast<int>(seconds * 60) + 1); }
  BrickBase* At(int x, int y) const { return zone->GetBrickWithHolderBrick(x, y); }
  // The board's cells as text rows from the top: '.' empty, else the brick's life (mod 10).
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (int y = zone->verCellNum - 1; y >= 0; --y) {
      std::string r;
      for (int x = 0; x < zone->horCellNum; ++x) {
        BrickBase* b = At(x, y);
        r += b ? static_cast<char>('0' + (b->life % 10)) : '.';
      }
      rows.push_back(r);
    }
    return rows;
  }

  eng::Engine engine;
  FakeGame game;
  BrickZone* zone = nullptr;
};
