#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/board/level/BrickType.h"
#include "game/framework/Singleton.h"

class BaseEffect;

// Shows pooled effects by name. An unknown name shows nothing and returns nullptr.
class GameEffectManager : public Singleton<GameEffectManager> {
 public:
  BaseEffect* ShowEffect(const std::string& type, eng::Vec3 position, float scale);
  // Taken from its pool, placed and scaled but not yet played: for effects told what to show first.
  BaseEffect* PrepareEffect(const std::string& type, eng::Vec3 position, float scale);
  // The same, then moved under parent keeping its world position.
  BaseEffect* ShowEffect(const std::string& type, eng::Vec3 position, eng::Transform* parent, float scale);
  BaseEffect* ShowEliminateLineEffect(eng::Vec3 pos, float scale) {
    return ShowEffect("EliminateLineEffect", pos, scale);
  }
  // The death effect and sound of a brick kind (wood, iron, box, bomb, ghost, ice); other kinds show
  // nothing and play nothing. Returns the effect shown.
  BaseEffect* ShowDieEffectByType(eng::Vec3 pos, float scale, BrickType type);
  // The name of a kind's death effect and of its sound; empty for kinds without one.
  static std::string DieEffectName(BrickType type);
  static std::string DieSoundName(BrickType type);
  // Every brick's death: the kind's own death effect, else the plain one ("BrickDieEffect"), bursting
  // count squares of color and floating +score. The kind's sound plays as with ShowDieEffectByType.
  BaseEffect* ShowBrickDeath(eng::Vec3 pos, float cellSize, BrickType type, eng::Color color, int count, int score);
  // A bolt from a to b.
  void ShowLightningEffect(eng::Transform* a, eng::Transform* b);
};
