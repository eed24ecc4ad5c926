/*
 * Tracks running effects through weak references, so one destroyed elsewhere is skipped when the
 * list is cleared.
 */
#include "game/framework/PlayEffectController.h"

#include <algorithm>

#include "game/framework/BaseEffect.h"

void PlayEffectController::Register(BaseEffect* effect) {
  if (effect) runTimeEffects.emplace_back(effect);
}

void PlayEffectController::UnRegister(BaseEffect* effect) {
  // Also drops entries whose effect is already gone, so dead references do not pile up.
  std::erase_if(runTimeEffects, [effect](const eng::Weak<BaseEffect>& w) { return w.raw() == effect || !w; });
}

void PlayEffectController::ClearAllEffect() {
  auto list = std::move(runTimeEffects);  // a recycle may register again
  runTimeEffects.clear();
  for (auto& w : list)
    if (BaseEffect* e = w.get(); e && !e->destroyed()) e->RecycleEffect();
}
