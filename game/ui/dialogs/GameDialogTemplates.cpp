/*
 * Registers a template factory for each game dialog and lists the dialogs that can be looked at by
 * name. EnsureRegistered must run before a dialog is shown by name, and may run again at any time
 * because Keep skips names already taken. The name list is kept by hand, apart from the
 * registrations: it has TipsDialog, which comes from the framework's set, and leaves out
 * BrickGuideDialog.
 */
#include "game/ui/dialogs/GameDialogTemplates.h"

#include "engine/resources/Templates.h"
#include "game/ui/dialog/DialogTemplates.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialog/LoadingDialog.h"
#include "game/ui/dialog/TipsDialog.h"
#include "game/ui/dialogs/BonusLevelDialog.h"
#include "game/ui/dialogs/BonusLevelTipDialog.h"
#include "game/ui/dialogs/BonusReviveDialog.h"
#include "game/ui/dialogs/ChallengeEndDialog.h"
#include "game/ui/dialogs/GameEndDialog2.h"
#include "game/ui/dialogs/JumpLevelDialog.h"
#include "game/ui/dialogs/LevelCompleteDialog.h"
#include "game/ui/dialogs/LevelGoalDialog.h"
#include "game/ui/dialogs/LevelListDialog.h"
#include "game/ui/dialogs/NextChallengeDialog.h"
#include "game/ui/dialogs/PauseDialog.h"
#include "game/ui/dialogs/ReviveDialog.h"
#include "game/ui/dialogs/SettingDialog.h"
#include "game/ui/dialogs/SpecialLevelDialog.h"
#include "game/ui/guide/BrickGuideDialog.h"
#include "game/ui/guide/HowPlayDialog.h"

namespace {
// The lookup and the registration both use the name made by TemplateName, not the bare dialog
// name. The first factory registered under a name stays.
void Keep(const std::string& dialogName, eng::Templates::Factory factory) {
  const std::string name = DialogUtil::TemplateName(dialogName);
  if (!eng::Templates::Has(name)) eng::Templates::Register(name, std::move(factory));
}
}  // namespace

void GameDialogTemplates::EnsureRegistered() {
  // These two stand for the framework's whole set: if either is missing, RegisterAll runs, and if
  // both are there it is skipped.
  if (!eng::Templates::Has(DialogUtil::TemplateName(TipsDialog::kName)) ||
      !eng::Templates::Has(DialogUtil::TemplateName(LoadingDialog::kName)))
    DialogTemplates::RegisterAll();
  // Hands over the function itself, so no dialog is built by this line. A new game dialog needs a
  // line like this one, or its template is not registered here.
  Keep(GameEndDialog2::kName, &GameEndDialog2::BuildTemplate);
  Keep(ReviveDialog::kName, &ReviveDialog::BuildTemplate);
  Keep(PauseDialog::kName, &PauseDialog::BuildTemplate);
  Keep(ChallengeEndDialog::kName, &ChallengeEndDialog::BuildTemplate);
  Keep(LevelCompleteDialog::kName, &LevelCompleteDialog::BuildTemplate);
  Keep(LevelGoalDialog::kName, &LevelGoalDialog::BuildTemplate);
  Keep(SpecialLevelDialog::kName, &SpecialLevelDialog::BuildTemplate);
  Keep(BonusLevelDialog::kName, &BonusLevelDialog::BuildTemplate);
  Keep(BonusLevelTipDialog::kName, &BonusLevelTipDialog::BuildTemplate);
  Keep(BonusReviveDialog::kName, &BonusReviveDialog::BuildTemplate);
  Keep(NextChallengeDialog::kName, &NextChallengeDialog::BuildTemplate);
  Keep(JumpLevelDialog::kName, &JumpLevelDialog::BuildTemplate);
  // The home screen's dialogs.
  Keep(LevelListDialog::kName, &LevelListDialog::BuildTemplate);
  Keep(SettingDialog::kName, &SettingDialog::BuildTemplate);
  // The guides' dialogs.
  Keep(BrickGuideDialog::kName, &BrickGuideDialog::BuildTemplate);
  Keep(HowPlayDialog::kName, &HowPlayDialog::BuildTemplate);
}

const std::vector<std::string>& GameDialogTemplates::Names() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. A name added here also needs a branch in GameDialogPreview::Open, which otherwise
  // returns false for it.
  static const std::vector<std::string> names = {
      LevelGoalDialog::kName,    SpecialLevelDialog::kName, BonusLevelDialog::kName,  BonusLevelTipDialog::kName,
      PauseDialog::kName,        ReviveDialog::kName,       BonusReviveDialog::kName, LevelCompleteDialog::kName,
      GameEndDialog2::kName,     ChallengeEndDialog::kName, NextChallengeDialog::kName, TipsDialog::kName,
      JumpLevelDialog::kName,
      LevelListDialog::kName,    SettingDialog::kName,
      HowPlayDialog::kName};
  return names;
}
