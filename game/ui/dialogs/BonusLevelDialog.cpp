/*
 * Counts a level's coin monsters, shows the number on a timed banner and hands control on when the
 * banner closes. ShowDialog packs the count and the callback into the context, Show writes the
 * number and starts the timer, and Close runs the callback. Nothing else here runs it, so a way of
 * closing that bypassed Close would stop the flow.
 */
#include "game/ui/dialogs/BonusLevelDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/level/LevelData.h"
#include "game/framework/Palette.h"
#include "game/framework/Timer.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"

using namespace eng;

int BonusLevelDialog::CountCoinMonsters(const LevelData& levelData) {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const BrickData& b : levelData.bricks) n += b.Type() == BrickType::CoinMonster;
  return n;
}

BonusLevelDialog* BonusLevelDialog::ShowDialog(const LevelData& levelData, std::function<void()> onCloseCallback) {
  BonusLevelDialogContext c;
  c.coinMonsters = CountCoinMonsters(levelData);
  c.onCloseCallback = std::move(onCloseCallback);
  return static_cast<BonusLevelDialog*>(DialogUtil::ShowDialogWithContext(kName, std::move(c), true));
}

void BonusLevelDialog::Show() {
  if (rewardCoinsText) rewardCoinsText->text = std::to_string(dialogContext.coinMonsters);
  Dialog::Show();
  Weak<BonusLevelDialog> self(this);
  Timer::Schedule(kShowSeconds, [self] {
    if (BonusLevelDialog* d = self.get()) d->Close();
  }, this);
}

void BonusLevelDialog::Close(Callback onComplete, bool isCloseAnim) {
  // A repeated close is ignored, and the onComplete passed with it is dropped uncalled.
  if (isClosing()) return;
  SuperincumbentDialog::Close(std::move(onComplete), isCloseAnim);
  if (auto next = std::move(dialogContext.onCloseCallback)) {
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly; the
    // callback can then run only once.
    dialogContext.onCloseCallback = nullptr;
    next();
  }
}

GameObject* BonusLevelDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<BonusLevelDialog>(kName, {460, 320}, DialogBuilder::kBannerOrder);
  // PlayCloseAnim fades this group on the root; the one from BuildShell sits on the frame.
  d->canvasGroup = d->gameObject()->AddComponent<CanvasGroup>();
  RectTransform* frame = d->frameImage;
  if (auto* panel = frame->gameObject()->GetComponent<Image>()) panel->borderColor = Palette::Gold;
  Text* title = DialogBuilder::Title(frame, "Bonus Level");
  title->color = Palette::Gold;
  title->outline = true;
  DialogBuilder::Label(frame, "Catch the coin monsters!", {0, 48}, 26, Palette::TextDim);

  RectTransform* reward = DialogBuilder::Node("Reward", frame, {0.5f, 0.5f}, {220, 76}, {0, -26});
  reward->gameObject()->AddComponent<Image>(Palette::GroundDark, 38)->raycastTarget = false;
  // The coin covers -76 to -28 and the number's box -21 to 89, which leaves 7 units between them.
  RectTransform* coin = DialogBuilder::Node("Coin", reward, {0.5f, 0.5f}, {48, 48}, {-52, 0});
  auto* coinImage = coin->gameObject()->AddComponent<Image>(Palette::Gold, 24);
  coinImage->borderWidth = 3;
  coinImage->borderColor = Palette::Yellow.Scaled(0.7f);
  RectTransform* count = DialogBuilder::Node("RewardCoins", reward, {0.5f, 0.5f}, {110, 76}, {34, 0});
  // The "0" stands only until Show writes the real count.
  d->rewardCoinsText = count->gameObject()->AddComponent<Text>("0", 44, Palette::Gold, true);
  DialogBuilder::Label(frame, "Every one you break pays out.", {0, -106}, 22, Palette::TextDim);
  return d->gameObject();
}
