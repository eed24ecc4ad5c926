#pragma once
#include "game/board/BrickBase.h"

// A ghost: balls fly through it while hurting it, whatever their colour (and without a combo). Drawn
// translucent over a faint shadow, it floats a little; killed, it fades out.
class Ghost : public BrickBase {
 public:
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kBodyAlpha = 0.62f;
  static constexpr float kFloatHeight = 0.04f;
  static constexpr float kFloatPeriod = 1.8f;

  eng::SpriteRenderer* shadowRenderer = nullptr;

  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void PlayDieAnimation() override;
  void BuildLook() override;
  void ApplyLook() override;

 protected:
  void LateUpdate() override;

 private:
  std::vector<eng::SpriteRenderer*> sheet_;
  eng::GameObject* float_ = nullptr;
  float phase_ = 0;
};
