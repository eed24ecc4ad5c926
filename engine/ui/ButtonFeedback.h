#pragma once
#include <functional>

namespace eng {

class Button;

// An engine service: what a scene gives every button as it starts (a press animation, a press
// sound), so the feedback lives in one place instead of at each button.
struct ButtonFeedback {
  std::function<void(Button&)> onStart;
};

}  // namespace eng
