#pragma once
#include <unordered_set>

#include "engine/core/Life.h"
#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

class Engine;
class GameObject;

// Pointer and key input. The mouse (or the first finger) is the single touch. "This frame" flags
// hold for the frame that follows the events and are cleared at its end, so events polled or
// scripted between frames are seen by exactly one frame.
//
// A press belongs to what it began on, decided once, at the start of the frame it went down (before
// any component runs): the UI element then under it, the world when no UI was there, or nothing when
// the screen had just changed under it. Buttons and the world's input read that one answer, so a
// press never reaches what a window it closed, or that closed under it, had covered.
class Input {
 public:
  enum class PressTarget {
    None,   // no press yet
    World,  // no UI element was under it
    UI,     // a UI element was under it: PressElement()
    Stale,  // it began just after a window opened or closed, so it was aimed at what had been there
  };
  // How soon after the screen changed a press still counts as aimed at what was there before.
  static constexpr float kStalePressSeconds = 0.35f;

  // Key codes are SDL keycodes; these are the ones the engine itself names.
  static constexpr int kKeyEscape = 27;
  static constexpr int kKeyAcBack = (1 << 30) | 270;  // SDLK_AC_BACK

  // Makes an Input the engine's service, clears its frame flags at every frame end and keeps frames
  // coming while it is busy.
  static Input& Install(Engine& engine);

  bool PointerDown() const { return down_; }   // pressed this frame
  bool PointerHeld() const { return held_; }   // currently pressed
  bool PointerUp() const { return up_; }       // released this frame
  Vec2 PointerScreen() const { return screen_; }  // pixels, origin top-left
  Vec2 PointerWorld() const;                      // through the engine's camera
  bool KeyPressed(int keycode) const { return keys_.count(keycode) > 0; }
  // Mouse-wheel turns this frame, in notches: positive away from the player (scroll towards the top).
  float WheelDelta() const { return wheel_; }
  // A scrolling list took the current press over as a drag: the element it began on gets no click.
  void ClaimPressForDrag() { pressDragged_ = true; }
  bool PressDragged() const { return pressDragged_; }
  bool BackPressed() const { return KeyPressed(kKeyEscape) || KeyPressed(kKeyAcBack); }

  // What the current (or last) press began on, and the UI element it began on while that exists.
  PressTarget pressTarget() const;
  GameObject* PressElement() const;
  bool PressIsWorlds() const { return pressTarget() == PressTarget::World; }
  // Real seconds from the last screen change to the start of the current press (a large number when
  // the screen had not changed before it).
  double PressSettledSeconds() const;
  // A window opened or closed: presses beginning within kStalePressSeconds act on nothing.
  void ScreenChanged();

  // Feeds one SDL event. pixelScale maps window coordinates to renderer pixels (high-DPI).
  void HandleEvent(const SDL_Event& e, float pixelScaleX = 1, float pixelScaleY = 1);

  // Scripted input for tests and the headless simulator.
  void PressAt(Vec2 screen);
  void MoveTo(Vec2 screen);
  void Release();
  void ReleaseAt(Vec2 screen) { MoveTo(screen); Release(); }
  void PressAtWorld(Vec2 world);
  void MoveToWorld(Vec2 world);
  void ReleaseAtWorld(Vec2 world) { MoveToWorld(world); Release(); }
  void PressKey(int keycode) { keys_.insert(keycode); }
  void ScrollWheel(float notches) { wheel_ += notches; }

  void EndFrame();
  // Decides what a press that went down belongs to; run at the start of every frame.
  void ResolvePress() const;
  // A touch held, or input no frame has seen yet: the engine keeps drawing frames.
  bool Busy() const { return held_ || down_ || up_ || wheel_ != 0 || !keys_.empty(); }

 private:
  bool down_ = false, held_ = false, up_ = false;
  bool pressDragged_ = false;
  float wheel_ = 0;
  Vec2 screen_{0, 0};
  std::unordered_set<int> keys_;
  static constexpr double kNever = -1e9;
  double screenChangedAt_ = kNever;  // real time
  mutable bool pressResolved_ = true;
  mutable PressTarget pressTarget_ = PressTarget::None;
  mutable Weak<GameObject> pressElement_;
  mutable double pressSettled_ = 0;
};

}  // namespace eng
