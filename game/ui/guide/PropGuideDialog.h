#pragma once
#include <string>

#include "engine/core/Life.h"
#include "game/ui/guide/HintDialog.h"
#include "game/ui/guide/PropGuideDialogContext.h"

namespace eng {
class Canvas;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class AppEvent;

// The prop hint: the screen dims round the taught prop's button, which stays lit and pressable, a
// hand bobs over it and a note says what the prop does. A use of any prop (USE_PROP) closes it and
// finishes the hint too.
class PropGuideDialog : public HintDialog<PropGuideDialogContext> {
 public:
  static constexpr const char* kName = "PropGuideDialog";
  static constexpr float kBob = 50;  // canvas units the hand rises and falls

  // Set by the template.
  eng::RectTransform* hand = nullptr;

  // Opens the hint of type t lit round `g` (a prop button); null when one is showing already.
  static PropGuideDialog* ShowDialog(EGuideType t, eng::GameObject* g);
  // Takes every prop hint off the screen without finishing it.
  static void CloseAll();
  // What each prop hint says; empty for a type without its own text.
  static std::string TextFor(EGuideType t);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  void Show() override;

 protected:
  void Layout() override;
  void OnClosing() override;
  void OnDestroy() override;

 private:
  void OnUseProp(AppEvent& evt);
  void StopListening();
  eng::Weak<eng::GameObject> target_;
  bool listening_ = false;
  float handY_ = 0;
};
