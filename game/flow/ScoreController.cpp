#include "game/flow/ScoreController.h"

#include "game/board/level/LevelData.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/LevelManager.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/Reg.h"

ScoreController& ScoreController::Instance() {
  static ScoreController s;
  return s;
}

ScoreController::ScoreController() { Listen(); }

// Lives for the whole process; the chain resets before the controller's own turn end (-100). Every
// game set-up makes sure the listener is there (a duplicate registration is ignored), so a bus that
// was cleared in between cannot leave the chain counting across turns.
void ScoreController::Listen() {
  Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                          EventListener(this, &ScoreController::OnBallsRecycled), 0);
}

void ScoreController::ResetGame() {
  Listen();
  combCount = 0;
  totalScore = 0;
  Coins = 0;
  CalculationMaxScore();
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GAME_SCORE_CHANGE);
}

void ScoreController::CalculationMaxScore() {
  const auto& level = LevelManager::currentLevelData;
  const int n = level ? static_cast<int>(level->bricks.size()) : 0;
  const int v = static_cast<int>(n * 0.5);
  maxScore = v * ((10 * v + 10) / 2);
  const int selected = LevelManager::currentSelectLevel;
  if (selected == 4 || selected == 26 || selected == 30) maxScore /= 2;
}

void ScoreController::OnBrickDie() {
  combCount += 1;
  totalScore += 10 * combCount;
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GAME_SCORE_CHANGE);
  if (IGameModeRunner* runner = GameModeDispatcher::Instance().Runner()) runner->OnScoreChanged(10 * combCount);
}

int ScoreController::GetStarCount() const {
  // A level too small to have a target (max score 0) must not hand out three stars for nothing.
  if (totalScore <= 0) return 0;
  if (totalScore >= maxScore) return 3;
  if (2.0 * maxScore / 3.0 <= totalScore) return 2;
  return 1;
}

void ScoreController::OnBallsRecycled(AppEvent&) { combCount = 0; }
