#include "game/framework/BaseEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

using namespace eng;

void BaseEffect::Play() {
  // An effect shown under a hidden parent would never be seen: it moves to the scene root.
  if (Transform* p = transform()->parent(); p && !p->gameObject()->activeInHierarchy())
    transform()->SetParent(nullptr, true);
  recycleTimer = 0;
  if (playVisual) playVisual(*this);
}

void BaseEffect::Update() {
  if (!isAutoRecycle) return;
  Engine::RequestNextFrame();  // shown until its time is up
  recycleTimer += Time::deltaTime();
  if (recycleTimer >= duration) Recycle();
}

void BaseEffect::Recycle() {
  if (mainTween) {
    auto kill = std::move(mainTween);
    mainTween = nullptr;
    kill();
  }
  recycleTimer = 0;
  if (recycleCallback) recycleCallback();
  else gameObject()->SetActive(false);  // not from a pool: just hide it, rather than recycle every frame
}

void BaseEffect::RecycleEffect() {
  StopAllRoutines();
  Recycle();
}

void BaseEffect::SetScale(float scale) {
  if (initScale == Vec3{0, 0, 0}) initScale = transform()->localScale();
  transform()->SetLocalScale(initScale * scale);
}

void BaseEffect::PlayEasedOut(float time, std::function<void(float)> animate) {
  animate(0);
  Weak<BaseEffect> self(this);
  DOValue(0, 1, time, [self, animate](float t) {
    if (self.get()) animate(t);
  })
      .SetEase(Ease::OutQuad)
      .SetTarget(transform());
  mainTween = [self] {
    if (BaseEffect* e = self.get())
      if (TweenManager* tm = TweenManager::Find()) tm->Kill(e->transform(), false);
  };
}
