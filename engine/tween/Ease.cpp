/*
 * Maps progress t to eased progress. EaseValue settles both ends itself and picks one curve for
 * what lies between: most come from the tweeny library through Run, while the back and elastic
 * ones are computed here. Nothing is kept between calls, so the result depends on the arguments
 * alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstdint>
#include <tweeny/tweeny.h>

#include "engine/core/Math.h"

namespace eng {

namespace {

using E = tweeny::easing;

// The curve object serves only to deduce its type.
template <class Curve>
float Run(const Curve&, float t) {
  return Curve::template run<float>(t, 0.0f, 1.0f);
}

// The library's back and elastic curves have fixed parameters; these take them from the caller.
float BackIn(float t, float s) { return t * t * ((s + 1) * t - s); }
// BackIn mirrored, 1 - BackIn(1 - t): with s = 1.70158, t = 0.5 gives about 1.088 where BackIn
// gives about -0.088.
float BackOut(float t, float s) {
  float u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}
float BackInOut(float t, float s) {
  s *= 1.525f;
  float u = t * 2;
  // The halves meet at 0.5: u = 1 in the first formula and u = -1 in the second give that value
  // for any s.
  if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
  u -= 2;
  return 0.5f * (u * u * ((s + 1) * u + s) + 2);
}

float ElasticOut(float t, float amplitude, float period) {
  if (period <= 0) period = 0.3f;
  // The shift s makes the curve start at 0, because the sine is then -1 / amplitude at t = 0. An
  // amplitude under 1 is raised first, since asin has no value for arguments above 1.
  float s;
  if (amplitude < 1) {
    amplitude = 1;
    s = period / 4;
  } else {
    s = period / (2 * kPi) * std::asin(1 / amplitude);
  }
  return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}
float ElasticIn(float t, float amplitude, float period) { return 1 - ElasticOut(1 - t, amplitude, period); }
float ElasticInOut(float t, float amplitude, float period) {
  // Chosen before the calls below, or ElasticOut would put in its own 0.3.
  if (period <= 0) period = 0.45f;
  return t < 0.5f ? 0.5f * ElasticIn(t * 2, amplitude, period) : 0.5f * ElasticOut(t * 2 - 1, amplitude, period) + 0.5f;
}

}  // namespace

float EaseValue(Ease ease, float t, float a, float period) {
  // The elastic curves need these returns for exact ends: at t = 1 ElasticOut can still be off by
  // up to amplitude / 1024.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Run(E::sinusoidalIn, t);
    case Ease::OutSine: return Run(E::sinusoidalOut, t);
    case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
    case Ease::InQuad: return Run(E::quadraticIn, t);
    case Ease::OutQuad: return Run(E::quadraticOut, t);
    case Ease::InOutQuad: return Run(E::quadraticInOut, t);
    case Ease::InCubic: return Run(E::cubicIn, t);
    case Ease::OutCubic: return Run(E::cubicOut, t);
    case Ease::InOutCubic: return Run(E::cubicInOut, t);
    case Ease::InQuart: return Run(E::quarticIn, t);
    case Ease::OutQuart: return Run(E::quarticOut, t);
    case Ease::InOutQuart: return Run(E::quarticInOut, t);
    case Ease::InQuint: return Run(E::quinticIn, t);
    case Ease::OutQuint: return Run(E::quinticOut, t);
    case Ease::InOutQuint: return Run(E::quinticInOut, t);
    case Ease::InExpo: return Run(E::exponentialIn, t);
    case Ease::OutExpo: return Run(E::exponentialOut, t);
    case Ease::InOutExpo: return Run(E::exponentialInOut, t);
    case Ease::InCirc: return Run(E::circularIn, t);
    case Ease::OutCirc: return Run(E::circularOut, t);
    case Ease::InOutCirc: return Run(E::circularInOut, t);
    case Ease::InBack: return BackIn(t, a);
    case Ease::OutBack: return BackOut(t, a);
    case Ease::InOutBack: return BackInOut(t, a);
    case Ease::InElastic: return ElasticIn(t, a, period);
    case Ease::OutElastic: return ElasticOut(t, a, period);
    case Ease::InOutElastic: return ElasticInOut(t, a, period);
    case Ease::InBounce: return Run(E::bounceIn, t);
    case Ease::OutBounce: return Run(E::bounceOut, t);
    case Ease::InOutBounce: return Run(E::bounceInOut, t);
  }
  // Reached only by a value outside the enumeration.
  return t;
}

}  // namespace eng
