/*
 * Swaps the colours when a press both begins and ends within kRadius of the cannon; CInput uses
 * the same Covers test to keep such presses from aiming.
 */
#include "game/cannon/CannonTapControl.h"

#include "game/cannon/CInput.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameCamera.h"

bool CannonTapControl::Covers(const Character* c, eng::Vec2 screen) {
  if (!c || !c->changeBallBarVisible) return false;
  return (GameCamera::ScreenToWorld(screen) - c->Position()).SqrLength() <= kRadius * kRadius;
}

void CannonTapControl::Update() {
  if (!character) character = GetComponent<Character>();
  CInput::PointerFrame f = CInput::ReadPointer();
  if (f.pressed) armed = !f.overUI && !f.claimed && Covers(character, f.position);
  if (f.released) {
    if (armed && Covers(character, f.position)) character->TranslateBalls();
    armed = false;
  } else if (!f.held && !f.pressed) {
    // A pointer that vanishes without a release must not leave the control armed.
    armed = false;
  }
}
