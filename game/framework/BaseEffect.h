#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Base of every pooled visual effect: plays, then recycles itself after `duration` seconds of scaled
// time. What the effect draws is the template's business: `playVisual` is called on every Play.
class BaseEffect : public eng::Component {
 public:
  float duration = 2;
  bool isAutoRecycle = true;
  std::function<void()> recycleCallback;  // set by the pool that handed the effect out
  std::function<void()> mainTween;        // stops the effect's own animation; called on recycle
  float recycleTimer = 0;
  eng::Vec3 initScale{0, 0, 0};
  std::function<void(BaseEffect&)> playVisual;

  virtual void SetupRecycle(std::function<void()> callback) { recycleCallback = std::move(callback); }
  virtual void Setup() {}
  virtual void Play();
  virtual void Recycle();
  // Stops the effect's routines first.
  virtual void RecycleEffect();

  // Scales relative to the template's own scale, so reuse never compounds.
  void SetScale(float scale);
  void ChangeDuration(float d) { duration = d; }

 protected:
  void Update() override;
  // The effect's own animation: animate(0) at once, then animate(t) with t eased out from 0 to 1 over
  // `time`. Recycling the effect stops it; a destroyed effect is never animated again.
  void PlayEasedOut(float time, std::function<void(float)> animate);
};
