#pragma once
#include <optional>

#include "game/board/bricks/shaped/TriangleBrick.h"

class CommonBrickMouse;

// A steel triangle the player turns a quarter by tapping it while the cannon is ready. It takes no
// damage and lasts until the first turn end after it was made.
class IronTriangleBrick : public TriangleBrick {
 public:
  static constexpr int kRotateGuide = 7;
  static constexpr float kGuideDelay = 2.0f;
  // The brick the turning hint is teaching (its transform), or null. Never left on a brick that is
  // gone: a brick hands the hint back when it dies or leaves the board.
  static inline eng::Transform* guiding = nullptr;

  CommonBrickMouse* commonBrickMouse = nullptr;
  eng::GameObject* guideRenderer = nullptr;

  BrickFactions Factions() const override { return BrickFactions::Obstacle; }
  bool CanEverBeDamaged() const override { return false; }
  void InitInfo(const BrickData& info) override;
  std::optional<InjureResult> Injured(const DamageInfo& info) override;
  void OnDie() override;
  void PlayDieAnimation() override;
  void AfterDie() override;
  void Dispose() override;
  void OnBallsDown(AppEvent& evt) override;
  void ApplyLook() override;
  void BuildLook() override;
  bool OnMouse(std::optional<bool> down);
  // The triangle's collider, and a trigger over the whole cell carrying the touch receiver.
  static void AddColliders(eng::GameObject* root);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void GuideCheck();
  void ReleaseGuide(bool learnt);
  eng::GameObject* decor_ = nullptr;
};
