#pragma once
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "game/cannon/IInputOnMouse.h"

// What a touchable brick answers to the finger (see IInputOnMouse): down true on the press, empty
// while held, false on the release of a press it took.
using OnMouseInput = std::function<bool(std::optional<bool>)>;

// The touch receiver of a brick: sits on a child object whose collider (made a trigger, so balls and
// the aiming line never meet it) covers the brick's cell, and hands every touch to its brick.
class CommonBrickMouse : public eng::Component, public IInputOnMouse {
 public:
  OnMouseInput onMouseInputDelegate;

  // Without a delegate the touch is taken and nothing happens.
  bool OnMouse(std::optional<bool> down) override { return onMouseInputDelegate ? onMouseInputDelegate(down) : false; }

 protected:
  void Awake() override;
  void Start() override;
};
