#include "game/ui/dialogs/GameDialogPreview.h"

#include "game/board/level/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreController.h"
#include "game/ui/dialogs/GameDialogTemplates.h"
#include "game/ui/dialogs/GameDialogs.h"

namespace {
std::vector<Goal> SampleGoals() {
  Goal a;
  a.type = BrickType::Normal;
  a.targetNum = 10;
  a.targetProgress = 7;
  Goal b;
  b.type = BrickType::ShieldMonster;
  b.targetNum = 3;
  b.targetProgress = 3;
  return {a, b};
}

void SampleScore(int stars) {
  ScoreController& s = ScoreController::Instance();
  s.maxScore = 900;
  s.totalScore = stars >= 3 ? 960 : stars == 2 ? 640 : 120;
  s.Coins = 12;
}
}  // namespace

std::vector<std::string> GameDialogPreview::Names() {
  std::vector<std::string> names = GameDialogTemplates::Names();
  names.push_back("GameEndDialog2Win");
  return names;
}

bool GameDialogPreview::Open(const std::string& name) {
  GameDialogTemplates::EnsureRegistered();
  if (name == "LevelGoalDialog") {
    GameDialogs::ShowLevelGoal(SampleGoals(), nullptr);
  } else if (name == "SpecialLevelDialog") {
    GameDialogs::ShowSpecialLevel(SampleGoals(), nullptr);
  } else if (name == "BonusLevelDialog") {
    LevelData level;
    for (int i = 0; i < 7; ++i) level.bricks.emplace_back(static_cast<int>(BrickType::CoinMonster), i, 5, 3);
    GameDialogs::ShowBonusLevel(level, nullptr);
  } else if (name == "BonusLevelTipDialog") {
    GameDialogs::ShowBonusLevelTip(nullptr);
  } else if (name == "PauseDialog") {
    GameDialogs::ShowPause();
  } else if (name == "ReviveDialog") {
    GameDialogs::ShowRevive(1, nullptr, nullptr);
  } else if (name == "BonusReviveDialog") {
    GameDialogs::ShowBonusRevive(nullptr, nullptr);
  } else if (name == "LevelCompleteDialog") {
    GameDialogs::ShowLevelComplete(2, nullptr);
  } else if (name == "GameEndDialog2" || name == "GameEndDialog2Win") {
    const bool win = name == "GameEndDialog2Win";
    SampleScore(2);
    if (!win && LevelManager::currentLevelData) LevelManager::currentLevelData->levelGoals = SampleGoals();
    GameDialogs::ShowGameEnd(win);
  } else if (name == "ChallengeEndDialog") {
    GameDialogs::ShowChallengeEnd(false, 1240, 1800);
  } else if (name == "NextChallengeDialog") {
    GameDialogs::ShowNextChallenge(2);
  } else if (name == "TipsDialog") {
    GameDialogs::ShowTips("No Enough Coins");
  } else if (name == "JumpLevelDialog") {
    GameDialogs::ShowJumpLevel();
  } else {
    return false;
  }
  return true;
}
