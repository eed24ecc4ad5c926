#include "game/ui/dialog/DialogUtil.h"

#include "engine/resources/Templates.h"

using namespace eng;

Dialog* DialogUtil::CreateDialog(const std::string& dialogName) {
  if (dialogName.empty()) return nullptr;
  GameObject* go = Templates::Instantiate(TemplateName(dialogName));
  if (!go) return nullptr;
  go->SetName(dialogName + "(Clone)");
  Dialog* d = go->GetComponent<Dialog>();
  if (!d) Destroy(go);  // not a dialog: it would sit on screen with nothing to close it
  return d;
}

Dialog* DialogUtil::ShowDialog(const std::string& dialogName) {
  Dialog* d = CreateDialog(dialogName);
  if (d) d->Show();
  return d;
}
