/*
 * Builds the settings window and answers its buttons. The music and sound rows hold an
 * OptionButton each, while rating, feedback and sharing are passed on to the platform. The version
 * line at the bottom is a button too: OnTestClick counts its taps in clickCount and, when the
 * conditions are met, replaces this dialog with the level jump.
 */
#include "game/ui/dialogs/SettingDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/meta/ConfigController.h"
#include "game/scene/GameVersion.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/dialogs/DialogShowing.h"
#include "game/ui/dialogs/GameDialogSounds.h"
#include "game/ui/dialogs/JumpLevelDialog.h"
#include "game/ui/home/OptionButton.h"

using namespace eng;

SettingDialog* SettingDialog::ShowDialog() {
  if (FindShowingDialog<SettingDialog>()) return nullptr;
  return dynamic_cast<SettingDialog*>(DialogUtil::ShowDialogWithContext(kName, SettingDialogContext{}, true));
}

void SettingDialog::OnRateUsClick() {
  GameDialogSounds::Button();
  // The rating dialog where the game has one; else straight to the store page.
  if (Templates::Has(DialogUtil::TemplateName(kRateUsDialog)))
    DialogUtil::ShowDialog(kRateUsDialog);
  else
    Reg::PlatformAPI().RateUs();
}

void SettingDialog::OnFeedbackClick() {
  GameDialogSounds::Button();
  Reg::PlatformAPI().ContactUs();
}

void SettingDialog::OnShareClick() {
  GameDialogSounds::Button();
  Reg::PlatformAPI().ShareGame();
}

void SettingDialog::OnTestClick() {
  if (isClosing()) return;
  ++clickCount;
  // The count has already been raised, so the twelfth tap is the first to pass. Outside debug mode
  // the count keeps growing, and once debug mode is on a single further tap is enough.
  if (clickCount < kTestTaps || !ConfigController::IsDebugMode()) return;
  clickCount = 0;
  // The settings go before the level jump opens, so the two are not stacked.
  Close();
  JumpLevelDialog::ShowDialog();
}

GameObject* SettingDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<SettingDialog>(kName, {460, 640});
  RectTransform* frame = d->frameImage;
  DialogBuilder::Title(frame, "Settings");
  DialogBuilder::ClosesDialog(DialogBuilder::CloseCross(frame), d);

  // Two rows: an icon-like word on the left, the switch on the right.
  struct Row {
    const char* label;
    OptionType type;
    float y;
  };
  for (const Row& row : {Row{"Music", OptionType::Music, 160}, Row{"Sound", OptionType::Sound, 70}}) {
    // The rows are centred at 160 and 70 and are 76 high, which leaves 14 between them.
    RectTransform* band = DialogBuilder::Node(std::string(row.label) + "Row", frame, {0.5f, 0.5f}, {380, 76}, {0, row.y});
    auto* bandImage = band->gameObject()->AddComponent<Image>(Palette::Background.WithAlpha(0.45f), 22);
    bandImage->raycastTarget = false;
    // Anchored to the band's left edge and centred at 124 with a width of 200, so the left-aligned
    // word starts 24 inside the band.
    RectTransform* label = DialogBuilder::Node("Label", band, {0, 0.5f}, {200, 40}, {124, 0});
    auto* text = label->gameObject()->AddComponent<Text>(row.label, 30, Palette::Text, true);
    text->align = TextAlign::Left;
    // The switch gets its option type from the row, and the matching member keeps it.
    OptionButton* option = OptionButton::Build(band->transform(), row.type, {120, 0});
    (row.type == OptionType::Music ? d->musicSwitch : d->soundSwitch) = option;
  }

  BindButton(DialogBuilder::AddButton(frame, "Rate Us", DialogBuilder::Primary, {0, -40}, {320, 76}), d,
             &SettingDialog::OnRateUsClick);
  BindButton(DialogBuilder::AddButton(frame, "Feedback", DialogBuilder::Secondary, {0, -130}, {320, 72}), d,
             &SettingDialog::OnFeedbackClick);
  BindButton(DialogBuilder::AddButton(frame, "Share", DialogBuilder::Secondary, {0, -216}, {320, 72}), d,
             &SettingDialog::OnShareClick);

  // The hidden test area: the version line, a button that does not look like one.
  RectTransform* version = DialogBuilder::Node("Version", frame, {0.5f, 0}, {240, 44}, {0, 34});
  // Fully transparent: it gives the button an area to be pressed without showing one.
  version->gameObject()->AddComponent<Image>(Palette::Panel.WithAlpha(0), 0);
  Button* test = version->gameObject()->AddComponent<Button>();
  // At scale 1 the line does not shrink under the finger, so a tap gives nothing away.
  test->pressedScale = 1;
  BindButton(test, d, &SettingDialog::OnTestClick);
  RectTransform* versionText = DialogBuilder::Node("VersionText", version, {0.5f, 0.5f}, {240, 44});
  versionText->gameObject()->AddComponent<Text>(std::string("Version ") + kGameVersion, 20, Palette::TextDim);
  return d->gameObject();
}
