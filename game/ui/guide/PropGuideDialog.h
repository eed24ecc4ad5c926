#pragma once
#include <string>

#include "engine/core/Life.h"
#include "engine/tween/Sequence.h"
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/guide/GuideNote.h"
#include "game/ui/guide/GuideSpotlight.h"
#include "game/ui/guide/PropGuideDialogContext.h"

namespace eng {
class Canvas;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class AppEvent;

// The prop hint: the screen dims round the taught prop's button, which stays lit and pressable, a
// hand bobs over it and a note says what the prop does. Nothing of it takes a press: the first press
// anywhere, or a use of any prop (USE_PROP), closes it and finishes the hint. It opens and closes at
// once and without a sound.
class PropGuideDialog : public ContextDialog<PropGuideDialogContext> {
 public:
  static constexpr const char* kName = "PropGuideDialog";
  static constexpr float kBob = 50;  // canvas units the hand rises and falls

  // Set by the template.
  eng::Canvas* canvas = nullptr;
  eng::RectTransform* hand = nullptr;
  GuideNote msg;
  GuideSpotlight spotlight;
  eng::Sequence HandAnim;

  // Opens the hint of type t lit round `g` (a prop button); null when one is showing already.
  static PropGuideDialog* ShowDialog(EGuideType t, eng::GameObject* g);
  // Takes every prop hint off the screen without finishing it.
  static void CloseAll();
  // What each prop hint says; empty for a type without its own text.
  static std::string TextFor(EGuideType t);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  using Dialog::Close;
  using Dialog::ShowAppearance;
  void Show() override;
  void ShowAppearance() override {}
  // Every close finishes the hint except a dismissal (the game being left).
  void Close(Callback onComplete, bool isCloseAnim) override;
  void Dismiss();
  bool LetsPressesThrough() const override { return true; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void OnUseProp(AppEvent& evt);
  void Layout();
  eng::Weak<eng::GameObject> target_;
  bool listening_ = false;
  bool dismissed_ = false;
  float handY_ = 0;
};
