#pragma once
#include <functional>
#include <memory>

#include "engine/core/Life.h"
#include "engine/tween/TweenCore.h"

namespace eng {

class GameObject;
class Component;
class Transform;

// Handle to a running tween (or sequence). Setters chain and take effect at once, usually right
// after the tween is made; on a finished or killed tween they do nothing. Copies share the tween.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
  Tween& SetDelay(float seconds);
  // loops: number of plays, -1 forever. Yoyo plays every second loop backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // unscaled: runs on real time, so it plays on while the game's time scale is 0.
  Tween& SetUpdate(bool unscaled);
  Tween& SetTimeScale(float scale);
  // The end value is taken as an offset from the value the tween starts from.
  Tween& SetRelative(bool relative = true);
  // The object Kill/Complete by target find the tween by; when it is destroyed the tween is dropped
  // without any further callback.
  Tween& SetTarget(GameObject* target);
  Tween& SetTarget(Component* target);
  Tween& SetTarget(Transform* target);
  Tween& SetTarget(const void* key, LifeToken life);

  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnStepComplete(std::function<void()> fn);  // after every loop
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);  // when it ends for any reason, after OnComplete

  // Stops the tween where it is (or at its end with complete, calling OnComplete).
  void Kill(bool complete = false);
  // Jumps to the end and calls OnComplete. A forever-looping tween has no end and goes on.
  void Complete();
  void Pause();
  void Play();

  bool valid() const { return core_ != nullptr; }
  bool IsActive() const { return core_ && !core_->killed; }
  bool IsPlaying() const { return IsActive() && !core_->paused; }
  bool IsComplete() const { return core_ && core_->complete; }
  // Seconds played, delay included.
  float Elapsed() const { return core_ ? static_cast<float>(core_->position) : 0; }
  // One loop, or all of them (forever: -1) with includeLoops; the delay is not counted.
  float Duration(bool includeLoops = true) const;
  void reset() { core_.reset(); }
  const std::shared_ptr<TweenCore>& core() const { return core_; }

 protected:
  TweenCore* editable() const { return core_ && !core_->killed ? core_.get() : nullptr; }
  std::shared_ptr<TweenCore> core_;
};

}  // namespace eng
