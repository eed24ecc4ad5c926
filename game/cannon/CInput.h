#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Character;
class IInputOnMouse;

// Turns presses, drags and releases into aiming and firing, and taps into touches on board objects.
class CInput : public eng::Component {
 public:
  // One frame of the primary pointer, in screen pixels (y down).
  struct PointerFrame {
    bool pressed = false;   // went down this frame
    bool held = false;      // is down
    bool released = false;  // went up this frame
    eng::Vec2 position{};
    bool overUI = false;
    // The press began on the UI, or just after a window opened or closed: it is not the board's and
    // never aims, fires or taps, wherever it goes.
    bool claimed = false;
    bool leftShift = false;
  };
  // Where pointer frames come from; unset, the engine's input is read.
  static inline std::function<PointerFrame()> pointerSource;
  static constexpr int kKeyLeftShift = (1 << 30) | 225;  // SDLK_LSHIFT

  float maxAngle = 80;
  eng::Transform* cannonPoint = nullptr;  // the muzzle
  Character* charactor = nullptr;
  bool isDown = false;
  bool isMoveLine = false;
  IInputOnMouse* clickObject = nullptr;
  eng::Vec2 lerpMousePosition{};
  eng::Vec2 lastMousePosition{};
  eng::Vec2 mouseDelta{};

  // Firing direction from the cannon towards the pointer, never flatter than 90 - maxAngle degrees
  // above the horizontal. Both points in a y-up frame (world units). Zero when they coincide.
  static eng::Vec2 HitDir(eng::Vec2 pointer, eng::Vec2 cannon, float maxAngle = 80);
  void StopAim();
  // The touchable object under a screen point, if any.
  static IInputOnMouse* TouchableAt(eng::Vec2 screen);
  // This frame's pointer.
  static PointerFrame ReadPointer();

 protected:
  void Awake() override;
  void Update() override;
};
