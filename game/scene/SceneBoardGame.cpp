#include "game/scene/SceneBoardGame.h"

#include "game/cannon/BallBase.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameAreaAdjust.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/flow/GameDirector.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/ScoreController.h"
#include "game/platform/GameAnalytics.h"

GameController::State SceneBoardGame::GameState() const {
  GameController* c = GameController::Instance();
  return c ? c->GameState() : GameController::State::Stop;
}

void SceneBoardGame::GameEnd(bool win) {
  if (GameController* c = GameController::Instance()) c->GameEnd(win);
}

void SceneBoardGame::Warning(bool on) {
  if (GameController* c = GameController::Instance()) c->Warning(on);
}

IGameModeRunner* SceneBoardGame::Runner() { return GameModeDispatcher::Instance().Runner(); }

bool SceneBoardGame::CanAttackCharacter() const { return GameDirector::Instance().CanAttackCharacter(); }

void SceneBoardGame::AttackCharacter(int damage) { GameDirector::Instance().AttackCharacter(damage); }

void SceneBoardGame::ReviveGame() { GameDirector::Instance().Revive(); }

bool SceneBoardGame::IsCharacterWorking() const {
  Character* c = Character::Instance();
  return c && c->IsWorkingStatus();
}

void SceneBoardGame::StopAllBall() {
  if (Character* c = Character::Instance()) c->StopAllBall();
}

int SceneBoardGame::OnBrickDieScore() {
  ScoreController::Instance().OnBrickDie();
  return ScoreController::Instance().GetCurrentBrickScore();
}

BrickColor SceneBoardGame::BallColor(const BallBase* ball) const { return ball ? ball->GetBrickColor() : BrickColor::None; }

void SceneBoardGame::OnBoardSized(float cellSize, int boardSizeX, int boardSizeY) {
  GameAreaUtils::BoardSize = {boardSizeX, boardSizeY};
  GameAreaUtils::SetCellWidth(cellSize);
  if (GameAreaAdjust* area = GameAreaAdjust::Instance()) area->SetGround(cellSize);
}

bool SceneBoardGame::IsBehaviourPlayback() const { return GameAnalytics::IsPlaybackRunning(); }

bool SceneBoardGame::IsCharacterIdle() const {
  Character* c = Character::Instance();
  return c && c->State() == ECharacterState::None && !c->Moving();
}

eng::Vec2 SceneBoardGame::CannonPosition() const {
  Character* c = Character::Instance();
  return c ? c->Position() : eng::Vec2{};
}

void SceneBoardGame::DropBall(BallBase* ball, eng::Vec2 to, float jumpPower, float duration) {
  if (!ball) return;
  ball->DropTo(to, jumpPower, duration, [](BallBase* b) {
    if (Character* c = Character::Instance()) c->RecyclingBall(b);
  });
}
