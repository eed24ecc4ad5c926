#pragma once
#include "engine/core/Life.h"
#include "engine/ui/Button.h"

// Points a button at a handler of its dialog; the press does nothing once the dialog is gone.
template <class D>
void BindButton(eng::Button* button, D* dialog, void (D::*handler)()) {
  if (!button || !dialog) return;
  eng::Weak<D> weak(dialog);
  button->onClick = [weak, handler] {
    if (D* d = weak.get()) (d->*handler)();
  };
}
