/*
 * Shows the stars of a won level for a moment, then hands on to what follows. Show colours the
 * stars and schedules the close, ShowAppearance pops the earned ones, and Close passes the
 * context's callback to the base class to run when closing completes.
 */
#include "game/ui/dialogs/LevelCompleteDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/framework/Timer.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/GameDialogSounds.h"
#include "game/ui/dialogs/StarImage.h"

using namespace eng;

LevelCompleteDialog* LevelCompleteDialog::ShowDialog(int starCount, std::function<void()> onShowWinDialog) {
  LevelCompleteDialogContext c;
  c.stars = starCount;
  c.onShowWinDialog = std::move(onShowWinDialog);
  return static_cast<LevelCompleteDialog*>(DialogUtil::ShowDialogWithContext(kName, std::move(c), true));
}

void LevelCompleteDialog::Show() {
  GameDialogSounds::GameEnd(true);
  // With 2 stars the first two turn gold and the third dark; a count above the images simply turns
  // them all gold.
  for (size_t i = 0; i < stars.size(); ++i) stars[i]->color = static_cast<int>(i) < dialogContext.stars ? Palette::Gold : Palette::GroundDark;
  Dialog::Show();
  Weak<LevelCompleteDialog> self(this);
  Timer::Schedule(kShowSeconds, [self] {
    if (LevelCompleteDialog* d = self.get()) d->Close();
  }, this);
}

// The banner stands at once; only the earned stars pop.
void LevelCompleteDialog::ShowAppearance() {
  Sequence seq = Sequence::Create();
  seq.SetTarget(this).SetUpdate(true);
  for (size_t i = 0; i < stars.size() && static_cast<int>(i) < dialogContext.stars; ++i) {
    RectTransform* rt = stars[i]->rectTransform();
    // Only earned stars shrink to nothing first; the dark ones stay at their size.
    rt->scale = 0;
    // Pops start at 0, 0.15 and 0.3 s and last 0.3 s each, so they overlap and end by 0.6 s, well
    // before kShowSeconds. OutBack overshoots full size before settling.
    seq.Insert(0.15f * static_cast<float>(i), DOTo([rt] { return rt->scale; }, [rt](float v) { rt->scale = v; }, 1.0f, 0.3f)
                                                  .SetEase(Ease::OutBack)
                                                  .SetTarget(rt));
  }
  mainTween = seq;
}

void LevelCompleteDialog::Close(Callback onComplete, bool isCloseAnim) {
  // A second Close is ignored and its onComplete is dropped; the first one already holds the
  // follow-up.
  if (isClosing()) return;
  // What follows opens once the banner has faded out, so the two never share the screen.
  Callback next = std::move(dialogContext.onShowWinDialog);
  dialogContext.onShowWinDialog = nullptr;
  SuperincumbentDialog::Close(
      [onComplete = std::move(onComplete), next = std::move(next)] {
        // The caller's own callback runs before the follow-up opens.
        if (onComplete) onComplete();
        if (next) next();
      },
      isCloseAnim);
}

GameObject* LevelCompleteDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<LevelCompleteDialog>(kName, {480, 300}, DialogBuilder::kBannerOrder);
  d->canvasGroup = d->gameObject()->AddComponent<CanvasGroup>();
  RectTransform* frame = d->frameImage;
  Text* title = DialogBuilder::Title(frame, "Level Complete!");
  title->color = Palette::Gold;
  title->outline = true;
  // Parallel arrays, one entry per star from left to right; the middle star is larger and higher.
  const float xs[3] = {-96, 0, 96}, ys[3] = {-10, 6, -10}, sizes[3] = {78, 96, 78};
  for (int i = 0; i < 3; ++i) {
    RectTransform* rt = DialogBuilder::Node("Star", frame, {0.5f, 0.5f}, {sizes[i], sizes[i]}, {xs[i], ys[i]});
    d->stars.push_back(rt->gameObject()->AddComponent<StarImage>(Palette::Gold));
  }
  DialogBuilder::Label(frame, "Well done!", {0, -100}, DialogBuilder::kTextSize, Palette::TextDim);
  return d->gameObject();
}
