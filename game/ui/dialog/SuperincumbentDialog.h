#pragma once
#include <algorithm>

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/dialog/ContextDialog.h"

// A banner that drops in from above the screen, dips a little below its place and settles; it
// fades out when it closes. Its template gives it a canvas order above the ordinary dialogs.
template <class T>
class SuperincumbentDialog : public ContextDialog<T> {
 public:
  // The short dip below the resting place before the frame settles, in canvas units.
  static constexpr float kDip = 50;
  // The fade-out on closing.
  static constexpr float kFadeSeconds = 0.5f;

  eng::CanvasGroup* canvasGroup = nullptr;  // set by the template

  using Dialog::ShowAppearance;
  using Dialog::PlayCloseAnim;

  void ShowAppearance() override {
    if (eng::RectTransform* frame = this->frameImage) {
      eng::Canvas* canvas = this->template GetComponent<eng::Canvas>();
      float h = std::max(canvas ? canvas->size().y : Dialog::kDesignHeight, Dialog::kDesignHeight);
      frame->anchoredPosition = {0, h * 0.5f + frame->sizeDelta.y};
      auto getY = [frame] { return frame->anchoredPosition.y; };
      auto setY = [frame](float y) { frame->anchoredPosition.y = y; };
      eng::Sequence seq = eng::Sequence::Create();
      seq.SetTarget(this).SetUpdate(true);
      seq.Append(eng::DOTo(getY, setY, -kDip, 0.35f).SetEase(eng::Ease::OutSine).SetTarget(frame));
      if (eng::Image* bg = this->background)
        seq.Join(eng::DOFade([bg] { return bg->color; }, [bg](eng::Color c) { bg->color = c; }, 0.7f, 0.5f)
                     .SetTarget(bg));
      seq.Append(eng::DOTo(getY, setY, 0.0f, 0.15f).SetEase(eng::Ease::InSine).SetTarget(frame));
      this->mainTween = seq;
    }
    this->FadeAppearance();
  }

  void PlayCloseAnim(Dialog::Callback onComplete) override {
    eng::CanvasGroup* g = canvasGroup ? canvasGroup : this->template GetComponent<eng::CanvasGroup>();
    if (!g) g = this->gameObject()->template AddComponent<eng::CanvasGroup>(1.0f);
    eng::Sequence seq = eng::Sequence::Create();
    seq.SetTarget(this).SetUpdate(true);
    seq.Append(eng::DOFade([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, kFadeSeconds)
                   .SetEase(eng::Ease::OutQuad)
                   .SetTarget(g));
    if (eng::Image* bg = this->background)
      seq.Join(eng::DOFade([bg] { return bg->color; }, [bg](eng::Color c) { bg->color = c; }, 0.0f, kFadeSeconds)
                   .SetEase(eng::Ease::OutQuad)
                   .SetTarget(bg));
    seq.OnComplete(std::move(onComplete));
  }
};
