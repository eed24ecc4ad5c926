/*
 * Explains the bonus level with a drawn coin monster, a few lines of text and one button, then
 * lets the game go on. ShowDialog puts the continuation into the context; the button goes through
 * OnGotIt to Close, which runs it. Because that happens in Close and not in OnGotIt, closing by
 * another route continues the game as well.
 */
#include "game/ui/dialogs/BonusLevelTipDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/dialogs/GameDialogSounds.h"

using namespace eng;

BonusLevelTipDialog* BonusLevelTipDialog::ShowDialog(std::function<void()> onCheckGuide) {
  BonusLevelTipDialogContext c;
  c.onCheckGuide = std::move(onCheckGuide);
  return static_cast<BonusLevelTipDialog*>(DialogUtil::ShowDialogWithContext(kName, std::move(c), true));
}

void BonusLevelTipDialog::OnGotIt() {
  // Checked before the sound, so pressing again while the dialog closes stays silent.
  if (isClosing()) return;
  GameDialogSounds::Button();
  Close();
}

// A close that skipped the callback would leave the bonus level waiting for ever.
void BonusLevelTipDialog::Close(Callback onComplete, bool isCloseAnim) {
  if (isClosing()) return;
  Dialog::Close(std::move(onComplete), isCloseAnim);
  if (auto next = std::move(dialogContext.onCheckGuide)) {
    // Emptied before the call, so the continuation cannot be run a second time, even if it leads
    // back here.
    dialogContext.onCheckGuide = nullptr;
    next();
  }
}

GameObject* BonusLevelTipDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<BonusLevelTipDialog>(kName, {460, 480});
  RectTransform* frame = d->frameImage;
  Text* title = DialogBuilder::Title(frame, "Bonus Level");
  title->color = Palette::Gold;
  // A coin monster: a gold body with eyes.
  RectTransform* body = DialogBuilder::Node("CoinMonster", frame, {0.5f, 0.5f}, {96, 96}, {0, 100});
  // The body reaches from 52 to 148 above the middle and the title's box ends at 150, so a bigger
  // body needs a taller frame.
  body->gameObject()->AddComponent<Image>(Palette::Gold, 22)->topLighten = 0.12f;
  for (float ex : {-18.0f, 18.0f}) {
    RectTransform* eye = DialogBuilder::Node("Eye", body, {0.5f, 0.5f}, {24, 24}, {ex, 12});
    eye->gameObject()->AddComponent<Image>(Palette::White, 12);
    // Parented to the eye, so it follows when the eye is moved; the offset of -2 makes the monster
    // look slightly down.
    RectTransform* pupil = DialogBuilder::Node("Pupil", eye, {0.5f, 0.5f}, {11, 11}, {0, -2});
    pupil->gameObject()->AddComponent<Image>(Palette::Pupil, 5.5f);
  }
  DialogBuilder::Label(frame, "A bonus level cannot be lost.", {0, 10}, 26, Palette::Text);
  // One sentence is split by hand over two labels 32 units apart, so new wording has to be
  // balanced between them.
  DialogBuilder::Label(frame, "Every coin monster you break", {0, -34}, 24, Palette::TextDim);
  DialogBuilder::Label(frame, "adds coins to your purse.", {0, -66}, 24, Palette::TextDim);
  // The face ends at -202 and its lip at -208, which leaves 32 units above the frame's lower edge
  // at -240.
  BindButton(DialogBuilder::AddButton(frame, "Got It", DialogBuilder::Primary, {0, -160}, {280, 84}), d,
             &BonusLevelTipDialog::OnGotIt);
  return d->gameObject();
}
