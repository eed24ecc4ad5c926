/*
 * Lets a tester type a level number and play it at once. Keypad buttons and keyboard keys lead to
 * the same TypeDigit, DeleteDigit and Go; the first two edit typed_ and mirror it to the field
 * through Refresh. Go parses and checks the number, selects the level, closes the dialog and
 * dispatches GO_GAME, in that order.
 */
#include "game/ui/dialogs/JumpLevelDialog.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialog/TipsDialog.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/dialogs/GameDialogSounds.h"

using namespace eng;

namespace {
constexpr int kKeyBackspace = 8;
constexpr int kKeyReturn = 13;
constexpr const char* kPlaceholder = "_";
}  // namespace

// The dynamic cast gives null when what was opened is not this type.
JumpLevelDialog* JumpLevelDialog::ShowDialog() { return dynamic_cast<JumpLevelDialog*>(DialogUtil::ShowDialog(kName)); }

std::optional<int> JumpLevelDialog::ParseLevel(const std::string& text) {
  // Nine digits at most keep the value at or below 999999999, which fits a 32-bit int, so the loop
  // cannot overflow.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // "45" goes 4, then 4 * 10 + 5 = 45. Leading zeros are accepted, so "045" gives 45 too.
    value = value * 10 + (ch - '0');
  }
  return value;
}

void JumpLevelDialog::TypeDigit(int digit) {
  // Values outside 0 to 9 and digits past kMaxDigits are dropped without a message.
  if (digit < 0 || digit > 9 || static_cast<int>(typed_.size()) >= kMaxDigits) return;
  typed_ += static_cast<char>('0' + digit);
  Refresh();
}

void JumpLevelDialog::DeleteDigit() {
  if (!typed_.empty()) typed_.pop_back();
  Refresh();
}

void JumpLevelDialog::Refresh() {
  if (fieldTxt) fieldTxt->text = typed_.empty() ? kPlaceholder : typed_;
}

// False means that no game was started: the dialog was already closing, or the number was refused
// and the dialog stays open.
bool JumpLevelDialog::Go() {
  if (isClosing()) return false;
  GameDialogSounds::Button();
  // The field's text wins over typed_; the placeholder counts as nothing typed and falls back to
  // typed_.
  const std::string text = fieldTxt && fieldTxt->text != kPlaceholder ? fieldTxt->text : typed_;
  std::optional<int> level = ParseLevel(text);
  // Empty text fails in ParseLevel, while "0" parses and is refused by the range check.
  if (!level || *level < 1 || *level > LevelManager::MAX_LEVEL_COUNT) {
    TipsDialog::ShowDialog(kRangeTip);
    return false;
  }
  LevelManager::SetSelectLevel(*level);
  // Closed before the game starts, so the new level's own dialogs are not taken down with it.
  Close();
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GO_GAME,
                                          GameModeInfo{GameMode::Main, LevelType::None});
  return true;
}

void JumpLevelDialog::Update() {
  Dialog::Update();
  if (isClosing()) return;
  auto showing = Dialog::ShowingDialogs();
  if (showing.empty() || showing.back() != this) return;  // a tip above takes the keys
  Engine* e = Engine::Current();
  Input* input = e ? e->Get<Input>() : nullptr;
  if (!input) return;
  // Digits are tested in rising order, so two keys pressed in the same frame are typed smallest
  // first.
  for (int d = 0; d <= 9; ++d)
    if (input->KeyPressed('0' + d)) TypeDigit(d);
  if (input->KeyPressed(kKeyBackspace)) DeleteDigit();
  if (input->KeyPressed(kKeyReturn)) Go();
}

GameObject* JumpLevelDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<JumpLevelDialog>(kName, {480, 720});
  RectTransform* frame = d->frameImage;
  DialogBuilder::Title(frame, "Jump to Level");
  DialogBuilder::ClosesDialog(DialogBuilder::CloseCross(frame), d);

  RectTransform* field = DialogBuilder::Node("Field", frame, {0.5f, 0.5f}, {300, 84}, {0, 210});
  auto* box = field->gameObject()->AddComponent<Image>(Palette::GroundDark, 20);
  box->borderWidth = 2;
  box->borderColor = Palette::PanelBorder;
  box->raycastTarget = false;
  RectTransform* txt = DialogBuilder::Node("FieldText", field, {0.5f, 0.5f}, {300, 84});
  d->fieldTxt = txt->gameObject()->AddComponent<Text>(kPlaceholder, 48, Palette::Gold, true);
  DialogBuilder::Label(frame, "1 - 450", {0, 146}, 22, Palette::TextDim);

  // Keypad: 1-9, then delete, 0, go.
  const Vec2 key{110, 84};
  Weak<JumpLevelDialog> self(d);
  for (int i = 0; i < 12; ++i) {
    const int row = i / 3, col = i % 3;
    // Three columns centred on x = 0, with rows going down from y = 60. Index 10, the zero key, is
    // row 3, column 1: x = 0 and y = 60 - 3 * 102 = -246.
    const Vec2 pos{static_cast<float>(col - 1) * (key.x + 14), 60 - static_cast<float>(row) * (key.y + 18)};
    if (i == 9) {
      BindButton(DialogBuilder::AddButton(frame, "Del", DialogBuilder::Secondary, pos, key), d,
                 &JumpLevelDialog::DeleteDigit);
    } else if (i == 11) {
      Button* go = DialogBuilder::AddButton(frame, "Go", DialogBuilder::Primary, pos, key);
      // The weak handle makes a click do nothing once the dialog is gone.
      go->onClick = [self] {
        if (JumpLevelDialog* j = self.get()) j->Go();
      };
    } else {
      const int digit = i == 10 ? 0 : i + 1;
      Button* b = DialogBuilder::AddButton(frame, std::to_string(digit), DialogBuilder::Secondary, pos, key);
      b->onClick = [self, digit] {
        if (JumpLevelDialog* j = self.get()) j->TypeDigit(digit);
      };
    }
  }
  return d->gameObject();
}
