#pragma once
#include <optional>

// A board object that reacts to touch. down: true when a press begins on it, false for a tap's
// release, empty on every held frame while it lies under the smoothed pointer. A false answer on a
// press or a held frame keeps the press from aiming.
class IInputOnMouse {
 public:
  virtual ~IInputOnMouse() = default;
  virtual bool OnMouse(std::optional<bool> down) = 0;
};
