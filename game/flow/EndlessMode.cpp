#include "game/flow/EndlessMode.h"

#include "game/board/BrickZone.h"
#include "game/board/endless/EndlessBricksGenerator.h"
#include "game/board/level/LevelData.h"
#include "game/cannon/Character.h"
#include "game/flow/GameController.h"
#include "game/flow/GameDirector.h"
#include "game/flow/FlowDialogs.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/ReviveOffer.h"
#include "game/flow/ScoreController.h"
#include "game/framework/storage/KVStorage.h"

EndlessMode::EndlessMode() = default;
EndlessMode::~EndlessMode() = default;

int EndlessMode::Best() { return KVStorage::GetInt(Pref_Endless_Best); }

LevelDataPtr EndlessMode::LoadLevel() {
  bricksGenerator_ = std::make_unique<EndlessBricksGenerator>();
  // Rows for the running board go on top of what it shows after its moves so far.
  bricksGenerator_->boardState = [] {
    BrickZone* zone = BrickZone::Instance();
    return zone ? EndlessBoardState{zone->moveDownStep, zone->verCellNum} : EndlessBoardState{0, kHeight};
  };
  levelData_ = std::make_shared<LevelData>();
  levelData_->width = kWidth;
  levelData_->height = kHeight;
  levelData_->ballNum = 1;
  levelData_->bricks = bricksGenerator_->NewRandomBricksData(*levelData_, kHeight - 1);
  return levelData_;
}

void EndlessMode::CreateNewRow() {
  BrickZone* zone = BrickZone::Instance();
  if (!zone || !bricksGenerator_ || !levelData_) return;
  zone->CreateNewRandomRow(bricksGenerator_->NewRandomBricksData(*levelData_, 0));
}

// The board steps back up as in the numbered levels: a revive that left the bottom row at the cannon
// would lose again at the next turn end.
void EndlessMode::Revive() {
  if (BrickZone* zone = BrickZone::Instance()) zone->MoveUpRevive();
}

// The board stops the game as won when it holds no bricks and has no level rows left; endless rows
// never run out, so that is no end here: the game runs on and the next row comes.
bool EndlessMode::ResumeAfterClear() {
  GameController* controller = GameController::Instance();
  if (!controller || controller->GameState() != GameController::State::Stop || !controller->isWin) return false;
  controller->state = GameController::State::Run;
  controller->isWin = false;
  GameDirector::UnFreezeOperation();
  return true;
}

// A clear while balls were out: the balls came home and the turn end goes on as usual.
void EndlessMode::OnBallsFallDown(bool) { ResumeAfterClear(); }

bool EndlessMode::CheckGameEnd(bool isReachBottom, bool& win) {
  win = false;
  // A cannon with no life left loses the game, as in the other modes.
  Character* cannon = Character::Instance();
  if (cannon && !cannon->CheckLeftLife()) return true;
  return isReachBottom;
}

void EndlessMode::SaveRecord() {
  const int score = ScoreController::Instance().TotalScore();
  if (score <= Best()) return;
  KVStorage::SetInt(Pref_Endless_Best, score);
  KVStorage::Flush();
}

void EndlessMode::GameOver(bool win) {
  if (win && ResumeAfterClear()) return;
  // Stored before any offer: a game abandoned at the revive offer keeps its record.
  SaveRecord();
  BrickZone* zone = BrickZone::Instance();
  if (!zone || zone->reviveTimes > BrickZone::maxReviveNum) {
    ShowFinalDialog();
    return;
  }
  ReviveOffer::Make(
      zone->reviveTimes, [] {
        if (BrickZone* z = BrickZone::Instance()) z->OnRevive();
      },
      [] { ShowFinalDialog(); });
}

// The endless end dialog comes with the dialogs; the banner shows the loss until then.
void EndlessMode::ShowFinalDialog() {
  if (FlowDialogs::modeEnd) {
    FlowDialogs::ModeEnd end;
    end.mode = GameMode::Endless;
    end.score = ScoreController::Instance().TotalScore();
    end.best = Best();
    FlowDialogs::modeEnd(end);
  } else {
    GameEndBanner::Show(false, 0);
  }
  if (GameController* controller = GameController::Instance()) controller->Warning(false);
}
