#pragma once
#include "engine/tween/Sequence.h"
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/guide/ButtonGuideDialogContext.h"
#include "game/ui/guide/GuideNote.h"
#include "game/ui/guide/GuideSpotlight.h"

namespace eng {
class Canvas;
class RectTransform;
class Text;
}  // namespace eng

// A hint pointing at an object of the game world (the cannon, a brick): the screen dims round it, a
// hand under it (over it, when there is no room below) pulses and a note says what to do. It takes no press: the first press anywhere
// closes it and finishes the hint, and goes on to what it lands on (an iron triangle under it turns).
// It opens and closes at once and without a sound.
class ButtonGuideDialog : public ContextDialog<ButtonGuideDialogContext> {
 public:
  static constexpr const char* kName = "ButtonGuideDialog";
  static constexpr float kHandDrop = 0.7f;  // world units from the object down to the fingertip

  // Set by the template.
  eng::Canvas* canvas = nullptr;
  eng::RectTransform* hand = nullptr;      // under the object, pointing up
  eng::RectTransform* handAbove = nullptr;  // over it, pointing down: for an object low on the screen
  GuideNote msg;
  GuideSpotlight spotlight;
  eng::Sequence HandAnim;

  // Opens the hint t with its text at a world point; null when a button hint is showing already.
  static ButtonGuideDialog* ShowDialog(EGuideType t, const std::string& msg, eng::Vec3 at);
  // Takes the open button hint off the screen without finishing it (any type when none is named).
  static void CloseSelf();
  static void CloseSelf(EGuideType t);
  static ButtonGuideDialog* Showing();
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  using Dialog::Close;
  using Dialog::ShowAppearance;
  void Show() override;
  void ShowAppearance() override {}
  // Every close finishes the hint except a dismissal.
  void Close(Callback onComplete, bool isCloseAnim) override;
  void Dismiss();
  bool LetsPressesThrough() const override { return true; }

 protected:
  void Update() override;

 private:
  void Layout();
  // The hand in use: under the object unless it would leave the screen.
  eng::RectTransform* Hand() const;
  bool dismissed_ = false;
};
