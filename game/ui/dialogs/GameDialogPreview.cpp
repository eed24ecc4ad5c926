/*
 * Opens a dialog by name with made-up values, mostly through the same GameDialogs calls that take
 * real ones. The sample level supplies goals and colours, and fixed numbers stand for scores and
 * stages. Most callbacks are null, so closing such a preview starts nothing. The game-end previews
 * do write to shared state: the score controller, and for a loss also the current level.
 */
#include "game/ui/dialogs/GameDialogPreview.h"

#include "game/board/level/LevelData.h"
#include "game/board/level/LevelDataUtils.h"
#include "game/flow/LevelEndSettlement.h"
#include "game/flow/LevelManager.h"
#include "game/flow/ScoreController.h"
#include "game/ui/dialogs/GameDialogTemplates.h"
#include "game/ui/dialogs/GameDialogs.h"
#include "game/ui/dialogs/LevelListDialog.h"
#include "game/ui/dialogs/SettingDialog.h"
#include "game/ui/guide/HowPlayDialog.h"

namespace {
// Zombies in red and yellow, shield monsters in blue and bomb monsters of all five colours; some of
// each already broken.
std::shared_ptr<LevelData> SampleLevel() {
  auto level = std::make_shared<LevelData>();
  // The brick's index gives its place, seven to a row starting at 4: brick 0 gets (0, 4) and brick
  // 9 gets (2, 5). The index is the list's size before the brick is added.
  auto add = [&level](BrickType type, BrickColor color, int count) {
    for (int i = 0; i < count; ++i) {
      level->bricks.emplace_back(static_cast<int>(type), static_cast<int>(level->bricks.size()) % 7,
                                 static_cast<int>(level->bricks.size()) / 7 + 4, 3);
      // Set on the brick just appended, so it has to follow emplace_back directly.
      level->bricks.back().brickColor = color;
    }
  };
  add(BrickType::Normal, BrickColor::Red, 6);
  add(BrickType::Normal, BrickColor::Yellow, 4);
  add(BrickType::ShieldMonster, BrickColor::Blue, 3);
  for (BrickColor c : {BrickColor::Red, BrickColor::Green, BrickColor::Blue, BrickColor::Yellow, BrickColor::Purple})
    add(BrickType::BombMonster, c, 1);
  // Has to come after the bricks, since the goals are worked out from the level as it stands.
  LevelDataUtils::GenerationGoals(*level);
  // The shield progress of 3 matches the 3 shield bricks, while 7 of 10 zombies and 1 of 5 bomb
  // monsters fall short, so finished and unfinished rows can be seen together.
  for (Goal& g : level->levelGoals)
    g.targetProgress = g.type == BrickType::Normal ? 7 : g.type == BrickType::ShieldMonster ? 3 : 1;
  return level;
}

// Each call builds a fresh level and returns a copy of its goals, so nothing points into the
// temporary.
std::vector<Goal> SampleGoals() { return SampleLevel()->levelGoals; }
GameDialogs::GoalColors SampleColors() { return LevelDataUtils::GoalColors(*SampleLevel()); }

// Overwrites the live controller's values. Two stars give 640 of 900, three or more give 960, and
// anything lower gives 120.
void SampleScore(int stars) {
  ScoreController& s = ScoreController::Instance();
  s.maxScore = 900;
  s.totalScore = stars >= 3 ? 960 : stars == 2 ? 640 : 120;
  s.Coins = 12;
}
}  // namespace

std::vector<std::string> GameDialogPreview::Names() {
  // A copy, because the extra variants must not end up in the shared list of templates.
  std::vector<std::string> names = GameDialogTemplates::Names();
  names.push_back("GameEndDialog2Win");
  names.push_back("ChallengeEndDialogWin");
  names.push_back("ChallengeEndDialogEndless");
  return names;
}

bool GameDialogPreview::Open(const std::string& name) {
  // The level list, settings and how-to-play dialogs are opened directly below, without a
  // GameDialogs call that would register the templates for them.
  GameDialogTemplates::EnsureRegistered();
  if (name == "LevelGoalDialog") {
    GameDialogs::ShowLevelGoal(SampleGoals(), nullptr, SampleColors());
  } else if (name == "SpecialLevelDialog") {
    GameDialogs::ShowSpecialLevel(SampleGoals(), nullptr, SampleColors());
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
    // The plain name shows the loss; the "Win" suffix selects the other form.
    const bool win = name == "GameEndDialog2Win";
    SampleScore(2);
    if (!win) LevelManager::currentLevelData = SampleLevel();
    // A look: the sample win pays no coins and unlocks nothing.
    LevelEndSettlement::LookOnly();
    GameDialogs::ShowGameEnd(win);
  } else if (name == "ChallengeEndDialog" || name == "ChallengeEndDialogWin") {
    const bool win = name == "ChallengeEndDialogWin";
    FlowDialogs::ModeEnd end;
    end.mode = GameMode::Challenge;
    end.win = win;
    // The win has equal score and best, which brings up the new-best note. The loss reaches stage
    // 3 with a best of 4.
    end.score = win ? 2360 : 1240;
    end.best = win ? 2360 : 1980;
    end.stage = win ? 5 : 3;
    end.bestStage = win ? 5 : 4;
    GameDialogs::ShowModeEnd(end);
  } else if (name == "ChallengeEndDialogEndless") {
    FlowDialogs::ModeEnd end;
    end.mode = GameMode::Endless;
    end.score = 1240;
    end.best = 1800;
    GameDialogs::ShowModeEnd(end);
  } else if (name == "NextChallengeDialog") {
    GameDialogs::ShowNextChallenge(2);
  } else if (name == "TipsDialog") {
    GameDialogs::ShowTips("Not enough coins");
  } else if (name == "JumpLevelDialog") {
    GameDialogs::ShowJumpLevel();
  } else if (name == "LevelListDialog") {
    LevelListDialog::ShowDialog();
  } else if (name == "SettingDialog") {
    SettingDialog::ShowDialog();
  } else if (name == HowPlayDialog::kName) {
    HowPlayDialog::ShowDialog();
  } else {
    return false;
  }
  // Means only that the name was known; whether the dialog really came up is not checked.
  return true;
}
