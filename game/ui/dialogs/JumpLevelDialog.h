#pragma once
#include <optional>
#include <string>

#include "game/ui/dialog/Dialog.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// Test entry: type a level number (keypad or keyboard) and play it at once.
class JumpLevelDialog : public Dialog {
 public:
  static constexpr const char* kName = "JumpLevelDialog";
  static constexpr int kMaxDigits = 4;
  static constexpr const char* kRangeTip = "Choose a level from 1 to 450";

  eng::Text* fieldTxt = nullptr;  // set by the template

  static JumpLevelDialog* ShowDialog();
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  // The typed text as a level number: digits only, no sign, no blanks.
  static std::optional<int> ParseLevel(const std::string& text);

  void TypeDigit(int digit);
  void DeleteDigit();
  // Plays the typed level; a text that is not a level from 1 to 450 says so and keeps the dialog.
  bool Go();

 protected:
  void Update() override;

 private:
  void Refresh();
  std::string typed_;
};
