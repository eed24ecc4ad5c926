#pragma once
#include "engine/core/Math.h"
#include "game/framework/BaseEffect.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

// A monster's last breath: three pale puffs swelling out of the cell and fading ("MonsterDieEffect").
class MonsterDieEffect : public BaseEffect {
 public:
  static constexpr const char* kName = "MonsterDieEffect";
  static constexpr float kTime = 0.5f;
  static eng::GameObject* Make(eng::GameObject* parent);
  void Play() override;
  void Animate(float t);

 private:
  eng::SpriteRenderer* puffs_[3] = {nullptr, nullptr, nullptr};
};
