/*
 * Shows how an endless game or a challenge run ended and offers to play again or go home.
 * ShowDialog settles the game mode and refuses a second dialog, WordingOf turns the context into
 * finished texts, and Show puts those into the widgets that BuildTemplate created. Both exits
 * first close the dialog and then dispatch an app event, so what follows is up to the listeners of
 * that event. Once closing has begun, further presses are ignored.
 */
#include "game/ui/dialogs/ChallengeEndDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/ChallengeManager.h"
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

// Leaves gameMode at None, which the other overload replaces with the mode in play; stage and
// bestStage keep their default of 0.
ChallengeEndDialog* ChallengeEndDialog::ShowDialog(bool win, int currentScore, int bestScore) {
  ChallengeEndDialogContext c;
  c.win = win;
  c.currentScore = currentScore;
  c.bestScore = bestScore;
  return ShowDialog(c);
}

ChallengeEndDialog* ChallengeEndDialog::ShowDialog(const ChallengeEndDialogContext& context) {
  // A dialog that is already closing does not count as open, so a new one may come up while the
  // old one leaves. Callers must expect null here, not the open dialog.
  if (FindShowingDialog<ChallengeEndDialog>()) return nullptr;
  ChallengeEndDialogContext c = context;
  // Resolved in a copy, since the caller's context is const. WordingOf would otherwise take None
  // for an endless game.
  if (c.gameMode == GameMode::None) c.gameMode = GameModeDispatcher::Instance().gameMode;
  return static_cast<ChallengeEndDialog*>(DialogUtil::ShowDialogWithContext(kName, c, true));
}

namespace {
// Texts ready for the widgets. The return statements of WordingOf fill the members by position, so
// their order matters.
struct Wording {
  std::string title, message, scoreLabel, score, bestLabel, best;
  bool newBest = false;
};

// A mode other than Challenge gets the endless wording, whatever win says. A challenge lost at
// stage 3 with best stage 4 and score 1240 gives "Run score 1240", "3 of " followed by Max_Level,
// and "Stage 4".
Wording WordingOf(const ChallengeEndDialogContext& c) {
  const std::string stages = std::to_string(ChallengeManager::Max_Level);
  // An equal score counts as a new best, which covers a best already raised to this game's score:
  // 2360 against 2360 passes, 1240 against 1800 does not. The test above 0 keeps a game without
  // points from passing as 0 against 0.
  if (c.gameMode != GameMode::Challenge)
    return {"Game Over", "Endless", "SCORE", std::to_string(c.currentScore), "BEST", std::to_string(c.bestScore),
            c.currentScore > 0 && c.currentScore >= c.bestScore};
  if (c.win)
    return {"Challenge Complete!", "All " + stages + " stages cleared", "TOTAL SCORE", std::to_string(c.currentScore),
            "BEST", std::to_string(c.bestScore), c.currentScore > 0 && c.currentScore >= c.bestScore};
  return {"Challenge Over", "Run score " + std::to_string(c.currentScore), "STAGE REACHED",
          std::to_string(c.stage) + " of " + stages, "BEST", "Stage " + std::to_string(c.bestStage), false};
}
}  // namespace

void ChallengeEndDialog::Show() {
  const ChallengeEndDialogContext& c = dialogContext;
  GameDialogSounds::GameEnd(c.win);
  const Wording w = WordingOf(c);
  // "Challenge Complete!" has 19 characters and gets size 36; "Challenge Over" with 14 and "Game
  // Over" with 9 keep the normal size.
  if (title) {
    title->text = w.title;
    // The longest title keeps inside the frame.
    title->fontSize = w.title.size() > 16 ? 36.0f : DialogBuilder::kTitleSize;
  }
  if (message) message->text = w.message;
  if (scoreLabel) scoreLabel->text = w.scoreLabel;
  if (scoreText) scoreText->text = w.score;
  if (bestLabel) bestLabel->text = w.bestLabel;
  if (bestScoreText) bestScoreText->text = w.best;
  // Cleared explicitly when there is no new best, so no earlier text stays.
  if (note) note->text = w.newBest ? "A new best!" : "";
  // The button sits inside winContainer, so it needs both itself and the container active to be
  // seen.
  if (continueBtn) continueBtn->gameObject()->SetActive(c.win);
  if (winContainer) winContainer->SetActive(c.win);
  if (failContainer) failContainer->SetActive(!c.win);
  Dialog::Show();
}

// The back key acts as the Home button and is reported as handled.
bool ChallengeEndDialog::HandleBackEvent() {
  OnHome();
  return true;
}

void ChallengeEndDialog::OnPlayAgain() {
  if (isClosing()) return;
  GameDialogSounds::Button();
  GameModeInfo info;
  // The new game takes its mode from the dispatcher, not from the context the dialog was opened
  // with.
  info.gameMode = GameModeDispatcher::Instance().gameMode;
  Close();
  // Sent after Close, so listeners find this dialog already on its way out.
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
  d->title = DialogBuilder::Title(frame, "Game Over");
  d->message = DialogBuilder::Label(frame, "", {0, 200}, DialogBuilder::kTextSize, Palette::TextDim);

  RectTransform* scores = DialogBuilder::Node("Scores", frame, {0.5f, 0.5f}, {380, 190}, {0, 60});
  scores->gameObject()->AddComponent<Image>(Palette::GroundDark, 20)->raycastTarget = false;
  d->scoreLabel = DialogBuilder::Label(scores, "SCORE", {0, 62}, 22, Palette::TextDim, true);
  d->scoreText = DialogBuilder::Label(scores, "0", {0, 24}, 48, Palette::Text, true);
  d->bestLabel = DialogBuilder::Label(scores, "BEST", {0, -28}, 22, Palette::TextDim, true);
  d->bestScoreText = DialogBuilder::Label(scores, "0", {0, -62}, 34, Palette::Gold, true);
  d->note = DialogBuilder::Label(frame, "", {0, -66}, 26, Palette::Gold, true);

  // Both containers are as large as the frame and centred on it, so a button at y -150 lands on
  // the same spot in either. Show turns on one of the two.
  RectTransform* win = DialogBuilder::Node("WinContainer", frame, {0.5f, 0.5f}, frame->sizeDelta);
  RectTransform* fail = DialogBuilder::Node("FailContainer", frame, {0.5f, 0.5f}, frame->sizeDelta);
  d->winContainer = win->gameObject();
  d->failContainer = fail->gameObject();
  // Nothing pays coins here yet; the row is kept for a run that does.
  RectTransform* coins = DialogBuilder::Node("CoinContainer", frame, {0.5f, 0.5f}, {200, 40}, {0, -66});
  d->coinText = coins->gameObject()->AddComponent<Text>("", 28, Palette::Gold, true);
  d->coinContainer = coins->gameObject();
  d->coinContainer->SetActive(false);

  d->continueBtn = DialogBuilder::AddButton(win, "Play Again", DialogBuilder::Primary, {0, -150}, {320, 84});
  BindButton(d->continueBtn, d, &ChallengeEndDialog::OnPlayAgain);
  d->retryBtn = DialogBuilder::AddButton(fail, "Play Again", DialogBuilder::Primary, {0, -150}, {320, 84});
  BindButton(d->retryBtn, d, &ChallengeEndDialog::OnPlayAgain);
  // Placed on the frame itself and not in a container, so Home is there after a win and after a
  // loss.
  BindButton(DialogBuilder::AddButton(frame, "Home", DialogBuilder::Secondary, {0, -246}, {320, 76}), d,
             &ChallengeEndDialog::OnHome);
  return d->gameObject();
}
