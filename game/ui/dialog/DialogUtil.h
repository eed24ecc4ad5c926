#pragma once
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/flow/Reg.h"
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialog/Dialog.h"

// Makes dialogs from the templates "Dialogs/<name>". A name without a template gives no dialog and
// no error.
class DialogUtil {
 public:
  static constexpr const char* kTemplateFolder = "Dialogs/";
  static std::string TemplateName(const std::string& dialogName) { return kTemplateFolder + dialogName; }

  // A new instance of the template, named "<dialogName>(Clone)"; null for an empty name, a missing
  // template or a template without a Dialog on its root (that object is removed again).
  static Dialog* CreateDialog(const std::string& dialogName);
  static Dialog* ShowDialog(const std::string& dialogName);

  // Shows the dialog with its context when the template's dialog takes a T; a template of another
  // kind is removed unshown and gives null. With isHideBanner the banner advert goes away.
  template <class T>
  static Dialog* ShowDialogWithContext(const std::string& dialogName, T context, bool isHideBanner) {
    Dialog* d = CreateDialog(dialogName);
    if (!d) return nullptr;
    auto* typed = dynamic_cast<ContextDialog<T>*>(d);
    if (!typed) {
      eng::Destroy(d->gameObject());
      return nullptr;
    }
    typed->ShowWithContext(std::move(context));
    if (isHideBanner) Reg::PlatformAPI().HideBanner();
    return d;
  }
};
