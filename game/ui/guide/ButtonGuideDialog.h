#pragma once
#include "game/ui/guide/ButtonGuideDialogContext.h"
#include "game/ui/guide/HintDialog.h"

namespace eng {
class Canvas;
class RectTransform;
class Text;
}  // namespace eng

// A hint pointing at an object of the game world (the cannon, a brick): the screen dims round it, a
// hand under it (over it, when there is no room below) pulses and a note says what to do. The press
// that closes it goes on to what it lands on (an iron triangle under it turns).
class ButtonGuideDialog : public HintDialog<ButtonGuideDialogContext> {
 public:
  static constexpr const char* kName = "ButtonGuideDialog";
  static constexpr float kHandDrop = 0.7f;  // world units from the object down to the fingertip

  // Set by the template.
  eng::RectTransform* hand = nullptr;      // under the object, pointing up
  eng::RectTransform* handAbove = nullptr;  // over it, pointing down: for an object low on the screen

  // Opens the hint t with its text at a world point; null when a button hint is showing already.
  static ButtonGuideDialog* ShowDialog(EGuideType t, const std::string& msg, eng::Vec3 at);
  // Takes the open button hint off the screen without finishing it (any type when none is named).
  static void CloseSelf();
  static void CloseSelf(EGuideType t);
  static ButtonGuideDialog* Showing();
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  void Show() override;

 protected:
  void Layout() override;

 private:
  // The hand in use: under the object unless it would leave the screen.
  eng::RectTransform* Hand() const;
};
