/*
 * Shows a short message that goes away by timer or button. ShowDialog turns down a text already on
 * screen, and Show copies the text from dialogContext, so the context must be in place before Show
 * runs.
 */
#include "game/ui/dialog/TipsDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Timer.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"

using namespace eng;

TipsDialog* TipsDialog::ShowDialog(const std::string& tips) {
  // A tip that is already closing does not count, so its text can be shown again straight away.
  for (Dialog* d : Dialog::ShowingDialogs())
    if (auto* t = dynamic_cast<TipsDialog*>(d); t && !t->isClosing() && t->dialogContext.tipsContext == tips)
      return nullptr;
  return static_cast<TipsDialog*>(DialogUtil::ShowDialogWithContext(kName, TipsDialogContext(tips), true));
}

void TipsDialog::Show() {
  if (tipsTxt) tipsTxt->text = dialogContext.tipsContext;
  Dialog::Show();
  // The OK button may have closed the dialog before the timer fires, so the callback must not hold
  // a raw pointer.
  Weak<TipsDialog> self(this);
  Timer::Schedule(kShowSeconds, [self] {
    if (TipsDialog* d = self.get()) d->Close();
  }, this);
}

GameObject* TipsDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<TipsDialog>(kName, {440, 270});
  RectTransform* frame = d->frameImage;
  DialogBuilder::Title(frame, "Tip");
  d->tipsTxt = DialogBuilder::Label(frame, "", {0, 18}, DialogBuilder::kTextSize, Palette::TextDim);
  Button* ok = DialogBuilder::AddButton(frame, "OK", DialogBuilder::Primary, {0, -78}, {220, 76});
  DialogBuilder::ClosesDialog(ok, d);
  return d->gameObject();
}
