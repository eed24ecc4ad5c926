/*
 * Pairs each template name, folder prefix included, with the static function that builds its
 * object tree; LoadingDialog supplies two, the second for its timed panel.
 */
#include "game/ui/dialog/DialogTemplates.h"

#include "engine/resources/Templates.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialog/LoadingDialog.h"
#include "game/ui/dialog/TipsDialog.h"

void DialogTemplates::RegisterAll() {
  eng::Templates::Register(DialogUtil::TemplateName(TipsDialog::kName), &TipsDialog::BuildTemplate);
  eng::Templates::Register(DialogUtil::TemplateName(LoadingDialog::kName), &LoadingDialog::BuildTemplate);
  eng::Templates::Register(DialogUtil::TemplateName(LoadingDialog::kPanelName), &LoadingDialog::BuildPanelTemplate);
}
