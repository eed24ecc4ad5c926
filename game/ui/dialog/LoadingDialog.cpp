/*
 * Runs two kinds of loading cover from one class. StartLoading and EndLoading share a weak handle
 * to a single cover without a time limit, while each ShowDialog call makes its own panel, which a
 * coroutine closes. The handle does not track that panel, so EndLoading leaves it alone.
 */
#include "game/ui/dialog/LoadingDialog.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialog/LoadingSpinner.h"

using namespace eng;

Weak<LoadingDialog>& LoadingDialog::loadingPanel() {
  static Weak<LoadingDialog> panel;
  return panel;
}

LoadingDialog* LoadingDialog::Current() {
  LoadingDialog* d = loadingPanel().get();
  // A cover on its way out counts as none, so StartLoading during a close makes a new one instead
  // of returning one about to vanish.
  if (!d || d->destroyed() || d->isClosing()) return nullptr;
  return d;
}

LoadingDialog* LoadingDialog::StartLoading(bool isFromInts) {
  if (!Current()) {
    LoadingDialogContext context;
    context.IsFromInts = isFromInts;
    loadingPanel() = Weak<LoadingDialog>(
        dynamic_cast<LoadingDialog*>(DialogUtil::ShowDialogWithContext(kName, context, true)));
  }
  return Current();
}

void LoadingDialog::EndLoading(bool atOnce) {
  LoadingDialog* d = Current();
  // Cleared even when Current() gave null, so a cover already closing is forgotten too.
  loadingPanel().reset();
  if (!d) return;
  if (atOnce) {
    // Off the stack and gone this frame, quietly; a plain destroy would leave its entry behind
    // and keep close listeners waiting.
    d->SetIsCloseSoundOn(false);
    d->Close(false);
  } else
    d->Close();
}

LoadingDialog* LoadingDialog::ShowDialog(float dismissTime, Callback dismissCallback) {
  auto* d = dynamic_cast<LoadingDialog*>(DialogUtil::ShowDialog(kPanelName));
  if (d) d->StartRoutine(d->DismissAfter(dismissTime, std::move(dismissCallback)));
  return d;
}

Routine LoadingDialog::DismissAfter(float seconds, Callback dismissCallback) {
  co_await WaitSeconds{seconds};
  Close();
  // Runs as soon as Close() returns; it is not chained to the end of a closing animation.
  if (dismissCallback) dismissCallback();
}

void LoadingDialog::Start() {
  // The timed panel is built without this text, hence the null check.
  if (loadingText) loadingText->gameObject()->SetActive(dialogContext.IsFromInts);
}

namespace {
LoadingDialog* BuildLoading(const char* name, float spinnerY) {
  auto* d = DialogBuilder::Create<LoadingDialog>(name, {240, 220}, DialogBuilder::kLoadingOrder);
  LoadingSpinner::Build(d->frameImage, 46)->GetComponent<RectTransform>()->anchoredPosition = {0, spinnerY};
  return d;
}
}  // namespace

GameObject* LoadingDialog::BuildTemplate(GameObject*) {
  // Raising the spinner by 22 makes room for the text: its lowest dot ends near -34 and the label
  // box starts near -54.
  LoadingDialog* d = BuildLoading(kName, 22);
  d->loadingText = DialogBuilder::Label(d->frameImage, "Loading...", {0, -72}, 26, Palette::TextDim);
  return d->gameObject();
}

GameObject* LoadingDialog::BuildPanelTemplate(GameObject*) { return BuildLoading(kPanelName, 0)->gameObject(); }
