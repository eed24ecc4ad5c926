/*
 * Counts the coin monsters left on the board, offers to play on for them and runs the callback of
 * the button that is pressed. ShowDialog puts the count and both callbacks into the context, and
 * Show later writes the count into the text that BuildTemplate made. OnRevive and OnFailure share
 * the closed flag, so whichever comes first shuts out the other.
 */
#include "game/ui/dialogs/BonusReviveDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickZone.h"
#include "game/framework/Palette.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/dialogs/GameDialogSounds.h"

using namespace eng;

int BonusReviveDialog::CountActiveCoinMonsters() {
  BrickZone* zone = BrickZone::Instance();
  if (!zone) return 0;
  int n = 0;
  // The comparison adds 0 or 1, and a null entry adds 0 without being dereferenced.
  for (BrickBase* b : zone->GetAllActivationBricks()) n += b && b->Type == BrickType::CoinMonster;
  return n;
}

BonusReviveDialog* BonusReviveDialog::ShowDialog(std::function<void()> onRevive, std::function<void()> onGameEnd) {
  BonusReviveDialogContext c;
  // Counted once here, so the number shown does not follow the board while the dialog is open.
  c.notCollectedCoins = CountActiveCoinMonsters();
  c.onRevive = std::move(onRevive);
  c.onGameEnd = std::move(onGameEnd);
  return static_cast<BonusReviveDialog*>(DialogUtil::ShowDialogWithContext(kName, std::move(c), true));
}

void BonusReviveDialog::Show() {
  GameDialogSounds::ConfirmRevive();
  // Written before the base class shows the dialog, so that the template's placeholder "0" is
  // already replaced.
  if (notCollectedCoinText) notCollectedCoinText->text = std::to_string(dialogContext.notCollectedCoins);
  Dialog::Show();
}

void BonusReviveDialog::OnRevive() {
  if (closed) return;
  // Raised before anything else runs: a second tap, or one on the other button while the dialog is
  // leaving, then returns at once.
  closed = true;
  GameDialogSounds::Button();
  // Copied out so that the call after Close does not depend on the dialog's context any more.
  auto next = dialogContext.onRevive;
  Close();
  if (next) next();
}

void BonusReviveDialog::OnFailure() {
  if (closed) return;
  closed = true;
  GameDialogSounds::Button();
  auto next = dialogContext.onGameEnd;
  Close();
  if (next) next();
}

GameObject* BonusReviveDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<BonusReviveDialog>(kName, {460, 520});
  RectTransform* frame = d->frameImage;
  DialogBuilder::Title(frame, "Coins Left!");
  DialogBuilder::Label(frame, "Coin monsters still on the board:", {0, 168}, 24, Palette::TextDim);
  RectTransform* left = DialogBuilder::Node("NotCollected", frame, {0.5f, 0.5f}, {220, 84}, {0, 90});
  left->gameObject()->AddComponent<Image>(Palette::GroundDark, 42)->raycastTarget = false;
  // Within the strip the coin spans x from -77 to -27 and the count from -21 to 89, which leaves 6
  // between them.
  RectTransform* coin = DialogBuilder::Node("Coin", left, {0.5f, 0.5f}, {50, 50}, {-52, 0});
  auto* coinImage = coin->gameObject()->AddComponent<Image>(Palette::Gold, 25);
  coinImage->borderWidth = 3;
  coinImage->borderColor = Palette::Yellow.Scaled(0.7f);
  RectTransform* count = DialogBuilder::Node("Count", left, {0.5f, 0.5f}, {110, 84}, {34, 0});
  d->notCollectedCoinText = count->gameObject()->AddComponent<Text>("0", 46, Palette::Gold, true);
  DialogBuilder::Label(frame, "Keep going to catch them?", {0, 12}, 26, Palette::Text);
  BindButton(DialogBuilder::AddButton(frame, "Keep Going", DialogBuilder::Primary, {0, -82}, {320, 88}), d,
             &BonusReviveDialog::OnRevive);
  BindButton(DialogBuilder::AddButton(frame, "Finish", DialogBuilder::Secondary, {0, -184}, {320, 80}), d,
             &BonusReviveDialog::OnFailure);
  return d->gameObject();
}
