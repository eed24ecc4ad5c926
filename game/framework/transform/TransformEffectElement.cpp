/*
 * Runs one effect element frame by frame: PlayEffect ties it to its owner, fires the start event
 * and takes the first step, then the owner calls Step until the time has passed. Step turns
 * elapsed time into progress for the subclass's Apply, which can blend values through
 * CalculationVector. GetTime counts the frames without touching the target, for the owner's
 * planning and for NeverEnds. The end of the element calls nextEffectEvent, if one is set.
 */
#include "game/framework/transform/TransformEffectElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/framework/transform/ZerrowTransformEffect.h"

namespace {
// The list is copied first, since a listener may add or remove listeners while the loop runs.
void Fire(const std::vector<std::function<void()>>& listeners) {
  auto copy = listeners;
  for (auto& fn : copy)
    if (fn) fn();
}
}  // namespace

float TransformEffectElement::Time() const {
  if (!(m_Time > 0)) return 0;  // negative and NaN too
  return std::min(m_Time, kMaxSeconds);
}

// Half a second into 2 s gives 0.25 forwards and 0.75 backwards; an element without time counts as
// complete.
float TransformEffectElement::GetPro(float d, float time) const {
  float p = time > 0 ? d / time : 1;
  p = std::clamp(p, 0.0f, 1.0f);
  return Inverted ? 1 - p : p;
}

float TransformEffectElement::Speed(float progress) const {
  if (!isUseSpeed || !m_SpeedAnimCurve) return 1;
  const float s = m_SpeedAnimCurve(progress);
  // A NaN or infinite speed counts as 0, which GetTime reports as never ending.
  return std::isfinite(s) ? s : 0;
}

eng::Transform* TransformEffectElement::Target() const {
  if (m_effectObj) return m_effectObj;
  return context ? context->EffectObj() : nullptr;
}

// The frame that carries d past the end is counted too: 1 s at frames of 0.25 s takes five of
// them, so 1.25 s.
float TransformEffectElement::GetTime(float deltaTime) const {
  const float time = Time();
  if (time == 0) return 0;
  if (!(deltaTime > 0)) deltaTime = kPredictionStep;
  const long maxFrames = static_cast<long>(kMaxSeconds / kPredictionStep) + 1;
  float d = 0, progress = 0;
  long frames = 0;
  while (d <= time) {
    const float speed = kind() == Kind::Wait ? 1 : Speed(progress);
    if (!(speed > 0) || ++frames > maxFrames) return -1;  // stopped: it would never end
    d += deltaTime * speed;
    progress = std::clamp(d / time, 0.0f, 1.0f);
  }
  return static_cast<float>(frames) * deltaTime;
}

std::string TransformEffectElement::NeverEnds() const {
  if (animCuveType == AnimCuveType::BezierCurve && kind() != Kind::Move && kind() != Kind::Wait)
    return "a Bezier curve drives only moves";
  if (GetTime(kPredictionStep) < 0) return "its speed curve stops it before its end";
  return {};
}

// Backwards, start and end swap their listeners, unless InvertedABEvent keeps the forward order.
void TransformEffectElement::CallStartEvent() {
  const bool forward = !Inverted || InvertedABEvent;
  if (forward && ins_beforePlayingTheEffectEvent) Fire(beforePlayingTheEffectEvent);
  if (!forward && ins_afterPlayingTheEffectEvent) Fire(afterPlayingTheEffectEvent);
}

void TransformEffectElement::CallEndEvent() {
  const bool forward = !Inverted || InvertedABEvent;
  if (forward && ins_afterPlayingTheEffectEvent) Fire(afterPlayingTheEffectEvent);
  if (!forward && ins_beforePlayingTheEffectEvent) Fire(beforePlayingTheEffectEvent);
  if (nextEffectEvent) {
    auto next = nextEffectEvent;  // may replace itself
    next();
  }
}

void TransformEffectElement::PlayEffect(ZerrowTransformEffect& content, bool inverted) {
  context = &content;
  Inverted = inverted;
  if (eng::Transform* t = Target()) t->gameObject()->SetActive(true);
  CallStartEvent();
  running_ = true;
  firstStep_ = true;
  content.Track(this);
  // Recorded so that the owner's Update does not step the element a second time in this frame.
  startedFrame = eng::Time::frameCount();
  Step(content.DeltaTime());
}

void TransformEffectElement::Step(float deltaTime) {
  if (!running_) return;
  if (firstStep_) {
    dur = 0;
    firstStep_ = false;
  }
  const float time = Time();
  // Tested before Pause, so an element whose time has passed still ends while paused. The last
  // Apply and the end event fall in separate steps.
  if (dur > time || time == 0) {
    running_ = false;
    CallEndEvent();
    return;
  }
  if (context && context->Pause) return;
  if (kind() == Kind::Wait) {
    dur += deltaTime;
    return;
  }
  const float step = deltaTime * Speed(GetPro(dur, time));
  // A negative speed holds dur still rather than running it back.
  dur += std::max(0.0f, step);
  Apply(GetPro(dur, time));
}

eng::Vec3 TransformEffectElement::CalculationVector(eng::Vec3 start, eng::Vec3 delta, eng::Vec3 current, float t) const {
  // One curve drives all three axes here, and the ctrl flags are ignored.
  if (animCuveType == AnimCuveType::SyncAnimCurve) return start + delta * Eval(AnimCurveForX, t);
  return {ctrlX ? start.x + delta.x * Eval(AnimCurveForX, t) : current.x,
          ctrlY ? start.y + delta.y * Eval(AnimCurveForY, t) : current.y,
          ctrlZ ? start.z + delta.z * Eval(AnimCurveForZ, t) : current.z};
}

eng::Color TransformEffectElement::CalculationVector(eng::Color start, eng::Color end, eng::Color current, float t) const {
  auto ch = [&](bool on, const EffectCurve& curve, float s, float e, float c) {
    if (animCuveType == AnimCuveType::SyncAnimCurve) return s + (e - s) * Eval(AnimCurveForX, t);
    return on ? s + (e - s) * Eval(curve, t) : c;
  };
  return {ch(ctrlX, AnimCurveForX, start.r, end.r, current.r), ch(ctrlY, AnimCurveForY, start.g, end.g, current.g),
          ch(ctrlZ, AnimCurveForZ, start.b, end.b, current.b), ch(ctrlW, AnimCurveForW, start.a, end.a, current.a)};
}
