/*
 * Shows the stage number of a challenge run for a short time. ShowDialog passes the stage in the
 * context, Show writes it on the disc that BuildTemplate made and starts the timer that closes the
 * dialog.
 */
#include "game/ui/dialogs/NextChallengeDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/framework/Timer.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/DialogShowing.h"

using namespace eng;

NextChallengeDialog* NextChallengeDialog::ShowDialog(int stage) {
  if (FindShowingDialog<NextChallengeDialog>()) return nullptr;
  NextChallengeDialogCtx c;
  c.level = stage;
  return static_cast<NextChallengeDialog*>(DialogUtil::ShowDialogWithContext(kName, c, true));
}

void NextChallengeDialog::Show() {
  if (level) level->text = std::to_string(dialogContext.level);
  Dialog::Show();
  Weak<NextChallengeDialog> self(this);
  // The dialog may be gone before the 2.5 seconds are over, so the timer holds a weak handle and
  // does nothing then.
  Timer::Schedule(kShowSeconds, [self] {
    if (NextChallengeDialog* d = self.get()) d->Close();
  }, this);
}

GameObject* NextChallengeDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<NextChallengeDialog>(kName, {400, 300});
  RectTransform* frame = d->frameImage;
  DialogBuilder::Title(frame, "Challenge");
  DialogBuilder::Label(frame, "STAGE", {0, 44}, 24, Palette::TextDim, true);
  RectTransform* disc = DialogBuilder::Node("Stage", frame, {0.5f, 0.5f}, {104, 104}, {0, -40});
  // A corner radius of 52, half the side of 104, turns the square into a disc.
  auto* discImage = disc->gameObject()->AddComponent<Image>(Palette::Purple, 52);
  discImage->topLighten = 0.12f;
  discImage->raycastTarget = false;
  RectTransform* number = DialogBuilder::Node("Level", disc, {0.5f, 0.5f}, {104, 104});
  // The "1" only stands until Show writes the real stage.
  d->level = number->gameObject()->AddComponent<Text>("1", 58, Palette::Text, true);
  d->level->outline = true;
  DialogBuilder::Label(frame, "of " + std::to_string(kStages), {0, -118}, 22, Palette::TextDim);
  return d->gameObject();
}
