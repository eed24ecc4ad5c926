#pragma once
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialogs/SettingDialogContext.h"

namespace eng {
class GameObject;
}
class OptionButton;

// The settings: the music and sound switches, rate us, feedback and share, and a hidden area (the
// version line) whose twelfth tap opens the level jump when the remote configuration is in debug mode.
class SettingDialog : public ContextDialog<SettingDialogContext> {
 public:
  static constexpr const char* kName = "SettingDialog";
  static constexpr int kTestTaps = 12;
  static constexpr const char* kRateUsDialog = "RateUsDialog";

  OptionButton* musicSwitch = nullptr;  // set by the template
  OptionButton* soundSwitch = nullptr;
  int clickCount = 0;

  // Opens the settings; nothing while they are showing.
  static SettingDialog* ShowDialog();
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  void OnRateUsClick();
  void OnFeedbackClick();
  void OnShareClick();
  void OnTestClick();
};
