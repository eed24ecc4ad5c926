#include "game/flow/ChallengeMode.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/cannon/Character.h"
#include "game/flow/ChallengeManager.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/GameController.h"
#include "game/flow/FlowDialogs.h"
#include "game/flow/GameEndBanner.h"
#include "game/flow/LevelSource.h"
#include "game/flow/Reg.h"
#include "game/framework/GameRandom.h"
#include "game/framework/Timer.h"

LevelDataPtr ChallengeMode::LoadLevel() {
  const ChallengeManager& run = ChallengeManager::Instance();
  // Past the last level (a finished run) the new run opens on any of the five.
  const int file = run.level > ChallengeManager::Max_Level ? GameRandom::Range(1, ChallengeManager::Max_Level + 1)
                                                           : run.level;
  LevelDataPtr level = LevelSource::Load("ChallengeLevels/" + std::to_string(file));
  if (!level) return nullptr;
  level->levelType = LevelType::None;
  LevelDataUtils::GenerationGoals(*level);
  LevelDataUtils::CheckZombiesBrickConfig(*level);
  return level;
}

// The stage banner comes with the dialogs.
void ChallengeMode::OnStartNewGame() {
  over_ = false;
  ChallengeManager::Instance().BeginGame();
  if (FlowDialogs::nextChallenge) FlowDialogs::nextChallenge(ChallengeManager::Instance().level);
}

void ChallengeMode::OnScoreChanged(int scoreAdded) {
  int& total = ChallengeManager::Instance().totalScore;
  total = static_cast<int>(std::clamp<long long>(static_cast<long long>(total) + scoreAdded,
                                                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool ChallengeMode::CheckGameEnd(bool, bool& win) {
  win = false;
  // A board cleared while balls were out has already stopped the game as won; the turn end that
  // follows (the balls called home) is where that win reaches its end.
  GameController* controller = GameController::Instance();
  if (controller && controller->GameState() == GameController::State::Stop && controller->isWin) {
    win = true;
    return true;
  }
  Character* cannon = Character::Instance();
  return cannon && !cannon->CheckLeftLife();
}

void ChallengeMode::GameOver(bool win) {
  if (over_) return;
  over_ = true;
  ChallengeManager& run = ChallengeManager::Instance();
  run.SaveBest();
  if (win) {
    const int stage = run.level;
    run.LevelWon();
    // After the last level the run is over: it ends on its own dialog, and a new run starts only
    // when the player asks for one.
    std::function<void()> next = [] {
      EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::RESTART_GAME,
                                              GameModeInfo{GameMode::Challenge, LevelType::None});
    };
    if (run.IsComplete()) {
      run.SaveBestScore();
      next = [stage] { ShowRunEnd(true, stage); };
    }
    if (GameController* controller = GameController::Instance())
      Timer::Schedule(kNextLevelDelay, next, controller);
    else
      next();
    return;
  }
  const int reached = run.level;
  run.RunLost();
  ShowRunEnd(false, reached);
}

// The run's end shows the level it reached against the best level ever reached, and its total.
void ChallengeMode::ShowRunEnd(bool win, int stage) {
  if (!FlowDialogs::modeEnd) {
    GameEndBanner::Show(win, 0);
    return;
  }
  const ChallengeManager& run = ChallengeManager::Instance();
  FlowDialogs::ModeEnd end;
  end.mode = GameMode::Challenge;
  end.win = win;
  end.score = run.totalScore;
  end.best = ChallengeManager::BestScore();
  end.stage = stage;
  end.bestStage = ChallengeManager::Best();
  FlowDialogs::modeEnd(end);
}
