/*
 * Turns SDL mouse, wheel and key events into per-frame state. Events set flags, the frame-begin
 * hook resolves what a new press landed on, and the frame-end hook clears the flags. Queries about
 * the press resolve it themselves if the hook hasn't yet run, and the answer then stands until the
 * next press.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRaycast.h"

namespace eng {

// The header spells these codes as plain numbers without including SDL, so the match is checked
// here.
static_assert(Input::kKeyEscape == SDLK_ESCAPE && Input::kKeyAcBack == SDLK_AC_BACK);

Input& Input::Install(Engine& engine) {
  Input* in = engine.Emplace<Input>();
  Engine* e = &engine;
  // First of the frame, so the press is judged by what was on screen when the finger came down.
  engine.AddHook(Engine::Hook::FrameBegin, [e] {
    if (Input* i = e->Get<Input>()) i->ResolvePress();
  }, -1000);
  engine.AddHook(Engine::Hook::FrameEnd, [e] {
    if (Input* i = e->Get<Input>()) i->EndFrame();
  }, 1000);
  engine.AddFrameDemand([e] {
    const Input* i = e->Get<Input>();
    return i && i->Busy();
  });
  return *in;
}

void Input::ResolvePress() const {
  if (pressResolved_) return;
  pressResolved_ = true;
  // Before any screen change screenChangedAt_ is -1e9, so a press counts as long settled. A change
  // at 10.0 s and a press resolved at 10.2 s give 0.2, below 0.35: stale.
  pressSettled_ = Time::realtimeSinceStartup() - screenChangedAt_;
  pressElement_.reset();
  if (pressSettled_ < kStalePressSeconds) {
    pressTarget_ = PressTarget::Stale;
    return;
  }
  GameObject* hit = UIRaycast::Raycast(screen_);
  pressElement_ = Weak<GameObject>(hit);
  pressTarget_ = hit ? PressTarget::UI : PressTarget::World;
}

Input::PressTarget Input::pressTarget() const {
  ResolvePress();
  return pressTarget_;
}

GameObject* Input::PressElement() const {
  ResolvePress();
  return pressElement_.get();
}

double Input::PressSettledSeconds() const {
  ResolvePress();
  return pressSettled_;
}

void Input::ScreenChanged() {
  // A press already down keeps what it began on; only later presses are judged by the change.
  ResolvePress();
  screenChangedAt_ = Time::realtimeSinceStartup();
}

Vec2 Input::PointerWorld() const {
  Engine* e = Engine::Current();
  return e ? Engine::Service<Camera>().ScreenToWorld(screen_) : screen_;
}

void Input::PressAt(Vec2 screen) {
  screen_ = screen;
  // A repeated press while held only moves the pointer; the existing press keeps its target and
  // drag claim.
  if (!held_) {
    down_ = true;
    pressDragged_ = false;
    pressResolved_ = false;
  }
  held_ = true;
}

void Input::MoveTo(Vec2 screen) { screen_ = screen; }

void Input::Release() {
  if (held_) up_ = true;
  held_ = false;
}

void Input::PressAtWorld(Vec2 world) { PressAt(Engine::Service<Camera>().WorldToScreen(world)); }
void Input::MoveToWorld(Vec2 world) { MoveTo(Engine::Service<Camera>().WorldToScreen(world)); }

void Input::EndFrame() {
  // held_ and the press's target outlast the frame.
  down_ = up_ = false;
  wheel_ = 0;
  keys_.clear();
}

void Input::HandleEvent(const SDL_Event& e, float sx, float sy) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) PressAt({e.button.x * sx, e.button.y * sy});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        // Moved first, so the release is read at its own position.
        MoveTo({e.button.x * sx, e.button.y * sy});
        Release();
      }
      break;
    case SDL_MOUSEMOTION:
      MoveTo({e.motion.x * sx, e.motion.y * sy});
      break;
    case SDL_MOUSEWHEEL: {
      float y = e.wheel.preciseY;
      // SDL reports flipped scrolling with the sign reversed; negating it keeps one meaning for
      // positive.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      ScrollWheel(y);
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat) PressKey(e.key.keysym.sym);
      break;
    default:
      break;
  }
}

}  // namespace eng
