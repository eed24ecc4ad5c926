/*
 * Gives the game flow one call for each dialog, registering the templates first so that callers
 * need no setup step. Banners that hold up the flow report back through one callback; if such a
 * dialog does not open, the callback runs at once and the game moves on. Dialogs that ask the
 * player something, and those without a callback, are opened without looking at the result.
 */
#include "game/ui/dialogs/GameDialogs.h"

#include "game/ui/dialog/Dialog.h"
#include "game/ui/dialog/TipsDialog.h"
#include "game/ui/dialogs/BonusLevelDialog.h"
#include "game/ui/dialogs/BonusLevelTipDialog.h"
#include "game/ui/dialogs/BonusReviveDialog.h"
#include "game/ui/dialogs/ChallengeEndDialog.h"
#include "game/ui/dialogs/GameDialogTemplates.h"
#include "game/ui/dialogs/GameEndDialog2.h"
#include "game/ui/dialogs/JumpLevelDialog.h"
#include "game/ui/dialogs/LevelCompleteDialog.h"
#include "game/ui/dialogs/LevelGoalDialog.h"
#include "game/ui/dialogs/NextChallengeDialog.h"
#include "game/ui/dialogs/PauseDialog.h"
#include "game/ui/dialogs/ReviveDialog.h"
#include "game/ui/dialogs/SpecialLevelDialog.h"

void GameDialogs::ShowLevelGoal(const std::vector<Goal>& goals, Action onStart, GoalColors colors) {
  GameDialogTemplates::EnsureRegistered();
  // Without its banner the level must still start.
  if (!LevelGoalDialog::ShowDialog(goals, onStart, std::move(colors)) && onStart) onStart();
}

void GameDialogs::ShowSpecialLevel(const std::vector<Goal>& goals, Action onStart, GoalColors colors) {
  GameDialogTemplates::EnsureRegistered();
  if (!SpecialLevelDialog::ShowDialog(goals, onStart, std::move(colors)) && onStart) onStart();
}

void GameDialogs::ShowBonusLevel(const LevelData& level, Action onClosed) {
  GameDialogTemplates::EnsureRegistered();
  // The callback runs here only when no dialog came up; otherwise it is left to the dialog, so it
  // is not called from both places.
  if (!BonusLevelDialog::ShowDialog(level, onClosed) && onClosed) onClosed();
}

void GameDialogs::ShowBonusLevelTip(Action onClosed) {
  GameDialogTemplates::EnsureRegistered();
  if (!BonusLevelTipDialog::ShowDialog(onClosed) && onClosed) onClosed();
}

void GameDialogs::ShowRevive(int reviveCount, Action onAccept, Action onRefuse) {
  GameDialogTemplates::EnsureRegistered();
  // Both callbacks are moved away, as neither is called here: without a dialog, no answer is
  // assumed for the player.
  ReviveDialog::ShowDialog(reviveCount, std::move(onAccept), std::move(onRefuse));
}

void GameDialogs::ShowBonusRevive(Action onRevive, Action onGameEnd) {
  GameDialogTemplates::EnsureRegistered();
  BonusReviveDialog::ShowDialog(std::move(onRevive), std::move(onGameEnd));
}

void GameDialogs::ShowPause() {
  GameDialogTemplates::EnsureRegistered();
  PauseDialog::ShowDialog();
}

void GameDialogs::ShowLevelComplete(int stars, Action onClosed) {
  GameDialogTemplates::EnsureRegistered();
  // The same fallback as for the level goal: no banner means onClosed runs immediately.
  if (!LevelCompleteDialog::ShowDialog(stars, onClosed) && onClosed) onClosed();
}

void GameDialogs::ShowGameEnd(bool win) {
  GameDialogTemplates::EnsureRegistered();
  GameEndDialog2::ShowDialog(win);
}

void GameDialogs::ShowLevelWon(int stars) {
  // The end dialog waits for the banner to close. If the banner cannot open, ShowLevelComplete
  // calls this function directly and the end dialog still follows.
  ShowLevelComplete(stars, [] { ShowGameEnd(true); });
}

// Carries no mode or stage, so the dialog takes the mode being played. ShowModeEnd passes the full
// result.
void GameDialogs::ShowChallengeEnd(bool win, int currentScore, int bestScore) {
  GameDialogTemplates::EnsureRegistered();
  ChallengeEndDialog::ShowDialog(win, currentScore, bestScore);
}

void GameDialogs::ShowModeEnd(const FlowDialogs::ModeEnd& end) {
  GameDialogTemplates::EnsureRegistered();
  // A stage won before its banner closed itself: the banner goes first, or its timed close would
  // take the end dialog above it along.
  Dialog::CloseDialog(NextChallengeDialog::kName);
  // Copied field by field because the flow's ModeEnd and the dialog's context are separate types;
  // a new figure must be added to both and here. A mode of None would be replaced by the one in
  // play.
  ChallengeEndDialogContext c;
  c.gameMode = end.mode;
  c.win = end.win;
  c.currentScore = end.score;
  c.bestScore = end.best;
  c.stage = end.stage;
  c.bestStage = end.bestStage;
  // Opens nothing if an end dialog is already up, so a second report of the same end leaves the
  // first on screen.
  ChallengeEndDialog::ShowDialog(c);
}

void GameDialogs::ShowNextChallenge(int stage) {
  GameDialogTemplates::EnsureRegistered();
  NextChallengeDialog::ShowDialog(stage);
}

void GameDialogs::ShowTips(const std::string& text) {
  GameDialogTemplates::EnsureRegistered();
  TipsDialog::ShowDialog(text);
}

void GameDialogs::ShowJumpLevel() {
  GameDialogTemplates::EnsureRegistered();
  JumpLevelDialog::ShowDialog();
}
