#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/framework/Singleton.h"

class BaseEffect;

// Shows pooled effects by name. An unknown name shows nothing and returns nullptr.
class GameEffectManager : public Singleton<GameEffectManager> {
 public:
  BaseEffect* ShowEffect(const std::string& type, eng::Vec3 position, float scale);
  // The same, then moved under parent keeping its world position.
  BaseEffect* ShowEffect(const std::string& type, eng::Vec3 position, eng::Transform* parent, float scale);
  BaseEffect* ShowEliminateLineEffect(eng::Vec3 pos, float scale) {
    return ShowEffect("EliminateLineEffect", pos, scale);
  }
  // A bolt from a to b.
  void ShowLightningEffect(eng::Transform* a, eng::Transform* b);
};
