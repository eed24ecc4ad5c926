#pragma once
#include <vector>

#include "engine/core/Life.h"
#include "game/framework/Singleton.h"

class BaseEffect;

// Effects that must go when a game restarts.
class PlayEffectController : public Singleton<PlayEffectController> {
 public:
  std::vector<eng::Weak<BaseEffect>> runTimeEffects;

  void Register(BaseEffect* effect);
  void UnRegister(BaseEffect* effect);
  // Recycles every live registered effect, then forgets them all.
  void ClearAllEffect();
};
