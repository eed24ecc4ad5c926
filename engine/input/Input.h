#pragma once
#include <unordered_set>

#include "engine/core/Math.h"

union SDL_Event;

namespace eng {

class Engine;

// Pointer and key input. The mouse (or the first finger) is the single touch. "This frame" flags
// hold for the frame that follows the events and are cleared at its end, so events polled or
// scripted between frames are seen by exactly one frame.
class Input {
 public:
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
  bool BackPressed() const { return KeyPressed(kKeyEscape) || KeyPressed(kKeyAcBack); }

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

  void EndFrame();
  // A touch held, or input no frame has seen yet: the engine keeps drawing frames.
  bool Busy() const { return held_ || down_ || up_ || !keys_.empty(); }

 private:
  bool down_ = false, held_ = false, up_ = false;
  Vec2 screen_{0, 0};
  std::unordered_set<int> keys_;
};

}  // namespace eng
