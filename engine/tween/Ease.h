#pragma once

namespace eng {

// Easing curves of the tween manager. Out = fast start, In = slow start.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for t in [0, 1]; 0 and 1 map exactly to 0 and 1. Back curves take overshoot (how far
// they swing past the end); elastic curves take amplitude (at least 1) and period (0: a default of 0.3).
float EaseValue(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);

}  // namespace eng
