#pragma once
#include "game/ui/dialog/Dialog.h"

// True while a dialog of class D is open and not on its way out. Checked by class rather than by
// name, so "ReviveDialog" is not taken for "BonusReviveDialog".
template <class D>
D* FindShowingDialog() {
  for (Dialog* d : Dialog::ShowingDialogs())
    if (auto* typed = dynamic_cast<D*>(d); typed && !typed->isClosing()) return typed;
  return nullptr;
}
