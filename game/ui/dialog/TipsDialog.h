#pragma once
#include <string>

#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialog/TipsDialogContext.h"

namespace eng {
class Text;
}

// A short message that closes itself after two seconds of game time, or with its OK button.
class TipsDialog : public ContextDialog<TipsDialogContext> {
 public:
  static constexpr const char* kName = "TipsDialog";
  static constexpr float kShowSeconds = 2;

  eng::Text* tipsTxt = nullptr;  // set by the template

  // Opens a tip unless one with the same text is showing already (different tips may stack);
  // returns the new dialog or null.
  static TipsDialog* ShowDialog(const std::string& tips);
  // The template: a panel with the message and an OK button.
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  void Show() override;
};
