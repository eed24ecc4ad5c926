/*
 * Switches an invisible full-screen image between catching presses and letting them through. The
 * SwitchInteractionPanel event carries a bool that OnSwitch copies into raycastTarget, and that
 * flag is the whole state: blocking() reads it back. Listening lasts from OnEnable to OnDisable,
 * so a switch sent while the panel is disabled does not reach it.
 */
#include "game/ui/InteractionPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

InteractionPanel* InteractionPanel::Create(eng::Transform* parent) {
  eng::RectTransform* rt = UiBuild::Node("InteractionPanel", parent, eng::RectTransform());
  rt->Stretch();
  auto* panel = rt->gameObject()->AddComponent<InteractionPanel>();
  panel->interactionPanel = rt->gameObject()->AddComponent<eng::Image>(Palette::Backdrop.WithAlpha(0));
  panel->interactionPanel->raycastTarget = false;
  return panel;
}

bool InteractionPanel::blocking() const { return interactionPanel && interactionPanel->raycastTarget; }

void InteractionPanel::OnEnable() {
  Reg::EventDispatcher().AddEventListener(AppEventType::SwitchInteractionPanel,
                                          EventListener(this, &InteractionPanel::OnSwitch));
}

void InteractionPanel::OnDisable() {
  // The listener is built anew here, so it must name the same object and method as in OnEnable to
  // match.
  Reg::EventDispatcher().RemoveEventListener(AppEventType::SwitchInteractionPanel,
                                             EventListener(this, &InteractionPanel::OnSwitch));
}

void InteractionPanel::OnSwitch(AppEvent& evt) {
  // Anything but a boolean is not a switch.
  if (const bool* on = evt.ValuePtr<bool>(); on && interactionPanel) interactionPanel->raycastTarget = *on;
}
