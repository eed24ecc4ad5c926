/*
 * Reads one pointer frame per Update and turns it into aiming, firing or touches on board objects.
 * A press decides through isDown whether it aims; held frames redraw the line, and the release
 * either fires or is passed to the pressed object. The aim follows lerpMousePosition, a smoothed
 * pointer that is advanced at the end of Update, so line and shot use the same lagging point.
 */
#include "game/cannon/CInput.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UIRaycast.h"
#include "game/cannon/CannonEvents.h"
#include "game/cannon/CannonTapControl.h"
#include "game/cannon/Character.h"
#include "game/cannon/GameCamera.h"
#include "game/cannon/IInputOnMouse.h"
#include "game/cannon/LayerMaskTool.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

using eng::Vec2;

void CInput::Awake() {
  if (!charactor) charactor = GetComponent<Character>();
}

// The angle is measured from straight up. With maxAngle 80, an offset of (-10, 1) lies about 84
// degrees to the left, so the result is the 80 degree direction on that side.
Vec2 CInput::HitDir(Vec2 pointer, Vec2 cannon, float maxAngle) {
  Vec2 d = (pointer - cannon).Normalized();
  if (d.SqrLength() == 0) return {};
  // Rounding can leave d.y slightly outside -1 to 1, where acos would return NaN.
  float angle = std::acos(std::clamp(d.y, -1.f, 1.f)) * eng::kRad2Deg;
  if (angle < maxAngle) return d;
  return Vec2{0, 1}.Rotated(d.x < 0 ? maxAngle : -maxAngle);
}

CInput::PointerFrame CInput::ReadPointer() {
  if (pointerSource) return pointerSource();
  PointerFrame f;
  eng::Engine* e = eng::Engine::Current();
  eng::Input* in = e ? e->Get<eng::Input>() : nullptr;
  if (!in) return f;
  f.pressed = in->PointerDown();
  f.held = in->PointerHeld();
  f.released = in->PointerUp();
  f.position = in->PointerScreen();
  f.overUI = (f.pressed || f.held || f.released) && eng::IsPointerOverUI();
  f.claimed = (f.pressed || f.held || f.released) && !in->PressIsWorlds();
  // The engine's input reports key presses, not held keys: ask SDL for the modifier state.
  f.leftShift = in->KeyPressed(kKeyLeftShift) || (SDL_WasInit(SDL_INIT_VIDEO) && (SDL_GetModState() & KMOD_LSHIFT));
  return f;
}

IInputOnMouse* CInput::TouchableAt(Vec2 screen) {
  Vec2 world = GameCamera::ScreenToWorld(screen);
  // The first collider under the point that carries a touch receiver: a brick's own collider may
  // lie over the cell's touch area (an iron triangle's slanted face over its trigger).
  for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll(world, LayerMaskTool::Input)) {
    // The receiver may sit on the collider's object or on its direct parent.
    if (auto* t = c->gameObject()->GetComponent<IInputOnMouse>()) return t;
    if (auto* p = c->transform()->parent())
      if (auto* t = p->gameObject()->GetComponent<IInputOnMouse>()) return t;
  }
  return nullptr;
}

void CInput::StopAim() {
  isDown = false;
  if (!charactor) return;
  charactor->StopDrawLine();
  // The barrel swings back only while the cannon is ready; during a volley HitRoutine resets it
  // itself.
  if (charactor->State() == ECharacterState::None) charactor->ResetLineToStart();
}

void CInput::Update() {
  if (!charactor) return;
  float cannonY = charactor->Position().y;
  PointerFrame f = ReadPointer();
  if (!f.pressed && !f.held && !f.released) return;

  // The colour-swap control on the cannon is a button: presses on it never aim.
  bool onControl = CannonTapControl::Covers(charactor, f.position);
  // Cancelling clears isDown, so dragging back onto the board does not resume the aim; that takes
  // a new press.
  if (f.overUI || f.claimed || onControl || GameCamera::ScreenToWorld(f.position).y < cannonY) {
    StopAim();
    return;
  }

  if (f.pressed) {
    lerpMousePosition = lastMousePosition = f.position;
    clickObject = TouchableAt(f.position);
    // A touched object decides by its answer whether the press may also aim; empty board always
    // aims.
    isDown = clickObject ? clickObject->OnMouse(true) : true;
    isMoveLine = false;
  }

  if (f.held && !f.released) {
    Vec2 muzzle = cannonPoint ? Vec2(cannonPoint->position()) : charactor->Position();
    // With the muzzle inside a wall there is no aiming, and a release after this finds isDown
    // false and does not fire.
    if (eng::Physics2D::OverlapPoint(muzzle, LayerMaskTool::Wall)) {
      StopAim();
      return;
    }
    IInputOnMouse* under = TouchableAt(lerpMousePosition);
    if (under && !under->OnMouse(std::nullopt)) {
      isDown = false;
      isMoveLine = false;
      charactor->StopDrawLine();
    } else if (isDown && !charactor->Moving()) {
      // The event goes out once per aim, not on each held frame.
      if (!isMoveLine) {
        CannonEvents::Raise(AppEventType::STAR_DRAW_LINE);
        isMoveLine = true;
      }
      charactor->betaKeyHeld = f.leftShift;
      charactor->DrawLine(lerpMousePosition);
    }
  }

  if (f.released) {
    if (isDown && !charactor->Moving()) charactor->ManualHit(lerpMousePosition);
    // The pressed object hears of the release only if no aim is live, so a shot is not also a tap.
    if (!isDown && clickObject) clickObject->OnMouse(false);
    isDown = false;
    isMoveLine = false;
    clickObject = nullptr;
    charactor->StopDrawLine();
  }

  if (isDown) {
    mouseDelta = f.position - lastMousePosition;
    // lastMousePosition is set to the smoothed point, so the delta is the whole remaining gap and
    // 30 percent of it is closed per frame: from 100 towards 200 it goes to 130, then 151.
    lerpMousePosition += mouseDelta * 0.3f;
    lastMousePosition = lerpMousePosition;
  }
}
