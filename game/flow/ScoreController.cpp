#include "game/flow/ScoreController.h"

#include <algorithm>
#include <limits>

#include "game/board/level/LevelData.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/LevelManager.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/Reg.h"
#include "game/flow/memento/ScoreMemento.h"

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
  // In 64 bits and capped: a level built in code may hold more entries than a level file can.
  const long long n = level ? static_cast<long long>(level->bricks.size()) : 0;
  const long long v = n / 2;
  maxScore = static_cast<int>(std::min<long long>(v * ((10 * v + 10) / 2), std::numeric_limits<int>::max()));
  const int selected = LevelManager::currentSelectLevel;
  if (selected == 4 || selected == 26 || selected == 30) maxScore /= 2;
}

void ScoreController::OnBrickDie() {
  // A chain or a game long enough to pass int's range stops at its top instead of wrapping.
  if (combCount < std::numeric_limits<int>::max() / 10) combCount += 1;
  totalScore = static_cast<int>(std::min<long long>(static_cast<long long>(totalScore) + 10LL * combCount,
                                                    std::numeric_limits<int>::max()));
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GAME_SCORE_CHANGE);
  if (IGameModeRunner* runner = GameModeDispatcher::Instance().Runner()) runner->OnScoreChanged(10 * combCount);
}

int ScoreController::GetStarCount() const {
  // A level too small to have a target (max score 0) must not hand out three stars for nothing.
  if (totalScore <= 0) return 0;
  if (totalScore >= maxScore) return 3;
  if (ReachesTwoThirds(totalScore, maxScore)) return 2;
  return 1;
}

void ScoreController::OnBallsRecycled(AppEvent&) { combCount = 0; }

std::shared_ptr<MementoBase> ScoreController::CreateMemento() {
  auto m = std::make_shared<ScoreMemento>();
  m->score = totalScore;
  m->coins = Coins;
  return m;
}

void ScoreController::ReturnMemento(const MementoBase& memento) {
  const auto* m = dynamic_cast<const ScoreMemento*>(&memento);
  if (!m) return;
  combCount = 0;
  // A challenge run's total loses what the shot scored, as the game's score does.
  const long long undone = static_cast<long long>(m->score) - totalScore;
  totalScore = m->score;
  // Coins won before the shot stay; those the shot won go with it (the coin monster is back).
  Coins = m->coins;
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GAME_SCORE_CHANGE);
  if (IGameModeRunner* runner = GameModeDispatcher::Instance().Runner(); runner && undone != 0)
    runner->OnScoreChanged(static_cast<int>(std::max<long long>(undone, std::numeric_limits<int>::min())));
}
