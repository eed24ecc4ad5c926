/*
 * Holds the game while the player chooses to continue, restart or go home. ShowDialog pauses the
 * game before the dialog opens, and the Close override resumes it, so the button handlers need not
 * do so themselves. Restart and home close the dialog first and then dispatch an event that
 * carries out the choice.
 */
#include "game/ui/dialogs/PauseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/level/LevelData.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/GameController.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/dialogs/DialogShowing.h"
#include "game/ui/dialogs/GameDialogSounds.h"

using namespace eng;

PauseDialog* PauseDialog::ShowDialog() {
  if (FindShowingDialog<PauseDialog>()) return nullptr;
  // Only a game in the Run state is paused; in any other state the dialog opens and leaves the
  // game as it is.
  if (GameController* gc = GameController::Instance(); gc && gc->GameState() == GameController::State::Run)
    gc->PauseGame(true);
  Dialog* d = DialogUtil::ShowDialog(kName);
  return dynamic_cast<PauseDialog*>(d);
}

void PauseDialog::Close(Callback onComplete, bool isCloseAnim) {
  // Checked before the base class starts closing, so a repeated Close does not resume the game a
  // second time.
  if (!isClosing())
    if (GameController* gc = GameController::Instance()) gc->PauseGame(false);
  Dialog::Close(std::move(onComplete), isCloseAnim);
}

void PauseDialog::OnContinue() {
  if (isClosing()) return;
  GameDialogSounds::Button();
  // The button sound has just played, so the closing sound is left out.
  SetIsCloseSoundOn(false);
  Close();
}

void PauseDialog::OnHome() {
  if (isClosing()) return;
  GameDialogSounds::Button();
  SetIsCloseSoundOn(false);
  // Closed first, so nothing the new screen opens is taken down with this dialog.
  Close();
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::BACK_HOME);
}

void PauseDialog::OnRestart() {
  if (isClosing()) return;
  SetIsCloseSoundOn(false);
  GameModeInfo info;
  info.gameMode = GameModeDispatcher::Instance().gameMode;
  // Without level data the level type keeps the default of GameModeInfo. Mode and type are read
  // before the dialog closes and the event goes out.
  if (LevelManager::currentLevelData) info.levelType = LevelManager::currentLevelData->levelType;
  Close();
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::RESTART_GAME, info);
}

GameObject* PauseDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<PauseDialog>(kName, {440, 520});
  RectTransform* frame = d->frameImage;
  DialogBuilder::Title(frame, "Paused");
  // Two bars, the pause sign.
  for (float x : {-18.0f, 18.0f}) {
    // Each bar is 22 wide and centred 18 from the middle, so it covers 7 to 29 and leaves a gap of
    // 14 between the two.
    RectTransform* bar = DialogBuilder::Node("PauseBar", frame, {0.5f, 0.5f}, {22, 64}, {x, 130});
    bar->gameObject()->AddComponent<eng::Image>(Palette::TextDim, 6)->raycastTarget = false;
  }
  BindButton(DialogBuilder::AddButton(frame, "Continue", DialogBuilder::Primary, {0, 10}, {320, 88}), d,
             &PauseDialog::OnContinue);
  BindButton(DialogBuilder::AddButton(frame, "Restart", DialogBuilder::Secondary, {0, -96}, {320, 80}), d,
             &PauseDialog::OnRestart);
  BindButton(DialogBuilder::AddButton(frame, "Home", DialogBuilder::Secondary, {0, -196}, {320, 80}), d,
             &PauseDialog::OnHome);
  // The cross means the same as Continue.
  BindButton(DialogBuilder::CloseCross(frame), d, &PauseDialog::OnContinue);
  return d->gameObject();
}
