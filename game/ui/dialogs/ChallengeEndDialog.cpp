#include "game/ui/dialogs/ChallengeEndDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/GameModeDispatcher.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/dialogs/DialogShowing.h"
#include "game/ui/dialogs/GameDialogSounds.h"

using namespace eng;

ChallengeEndDialog* ChallengeEndDialog::ShowDialog(bool win, int currentScore, int bestScore) {
  if (FindShowingDialog<ChallengeEndDialog>()) return nullptr;
  ChallengeEndDialogContext c;
  c.win = win;
  c.currentScore = currentScore;
  c.bestScore = bestScore;
  return static_cast<ChallengeEndDialog*>(DialogUtil::ShowDialogWithContext(kName, c, true));
}

void ChallengeEndDialog::Show() {
  const ChallengeEndDialogContext& c = dialogContext;
  GameDialogSounds::GameEnd(c.win);
  if (title) title->text = "Challenge End";
  if (scoreText) scoreText->text = std::to_string(c.currentScore);
  if (bestScoreText) bestScoreText->text = std::to_string(c.bestScore);
  if (message) message->text = c.win ? "Well played!" : (c.currentScore >= c.bestScore && c.currentScore > 0 ? "A new best!" : "Good try!");
  if (continueBtn) continueBtn->gameObject()->SetActive(c.win);
  if (winContainer) winContainer->SetActive(c.win);
  if (failContainer) failContainer->SetActive(!c.win);
  Dialog::Show();
}

bool ChallengeEndDialog::HandleBackEvent() {
  OnHome();
  return true;
}

void ChallengeEndDialog::OnPlayAgain() {
  if (isClosing()) return;
  GameDialogSounds::Button();
  GameModeInfo info;
  info.gameMode = GameModeDispatcher::Instance().gameMode;
  Close();
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::RESTART_GAME, info);
}

void ChallengeEndDialog::OnHome() {
  if (isClosing()) return;
  GameDialogSounds::Button();
  Close();
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::BACK_HOME);
}

GameObject* ChallengeEndDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<ChallengeEndDialog>(kName, {460, 600});
  RectTransform* frame = d->frameImage;
  d->title = DialogBuilder::Title(frame, "Challenge End");
  d->message = DialogBuilder::Label(frame, "", {0, 200}, DialogBuilder::kTextSize, Palette::TextDim);

  RectTransform* scores = DialogBuilder::Node("Scores", frame, {0.5f, 0.5f}, {380, 190}, {0, 60});
  scores->gameObject()->AddComponent<Image>(Palette::GroundDark, 20)->raycastTarget = false;
  DialogBuilder::Label(scores, "SCORE", {0, 62}, 22, Palette::TextDim, true);
  d->scoreText = DialogBuilder::Label(scores, "0", {0, 24}, 48, Palette::Text, true);
  DialogBuilder::Label(scores, "BEST", {0, -28}, 22, Palette::TextDim, true);
  d->bestScoreText = DialogBuilder::Label(scores, "0", {0, -62}, 34, Palette::Gold, true);

  RectTransform* win = DialogBuilder::Node("WinContainer", frame, {0.5f, 0.5f}, frame->sizeDelta);
  RectTransform* fail = DialogBuilder::Node("FailContainer", frame, {0.5f, 0.5f}, frame->sizeDelta);
  d->winContainer = win->gameObject();
  d->failContainer = fail->gameObject();
  DialogBuilder::Label(fail, "Run over", {0, -66}, 26, Palette::Danger, true);
  // Nothing pays coins here yet; the row is kept for a run that does.
  RectTransform* coins = DialogBuilder::Node("CoinContainer", frame, {0.5f, 0.5f}, {200, 40}, {0, -66});
  d->coinText = coins->gameObject()->AddComponent<Text>("", 28, Palette::Gold, true);
  d->coinContainer = coins->gameObject();
  d->coinContainer->SetActive(false);

  d->continueBtn = DialogBuilder::AddButton(win, "Continue", DialogBuilder::Primary, {0, -150}, {320, 84});
  BindButton(d->continueBtn, d, &ChallengeEndDialog::OnPlayAgain);
  d->retryBtn = DialogBuilder::AddButton(fail, "Play Again", DialogBuilder::Primary, {0, -150}, {320, 84});
  BindButton(d->retryBtn, d, &ChallengeEndDialog::OnPlayAgain);
  BindButton(DialogBuilder::AddButton(frame, "Home", DialogBuilder::Secondary, {0, -246}, {320, 76}), d,
             &ChallengeEndDialog::OnHome);
  return d->gameObject();
}
