#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace eng

// The in-level coin counter. Coins won on the board count for the game at once; each then flies as a
// gold coin from where it was won to the counter, which slides in from the right for the first coin
// and out again 0.25 s after the last one has landed, showing "+N", the coins of this game.
class RewardCoin : public eng::Component {
 public:
  static constexpr float kSlideTime = 0.3f;
  static constexpr float kFadeTime = 0.1f;
  static constexpr float kFlyTime = 1.0f;
  static constexpr float kHideDelay = 0.25f;
  // Anchored x of the hidden and the shown counter (right end of the top bar's goals row).
  static constexpr float kOriginX = 130;
  static constexpr float kTargetX = -86;

  eng::Text* coinTxt = nullptr;
  eng::Image* coinImg = nullptr;
  eng::CanvasGroup* group = nullptr;
  bool isShowing = false;
  int remain = 0;  // coins still in flight

  static RewardCoin* Instance();
  static RewardCoin* Create(eng::Transform* parent);

  // Credits the coins to this game and flies one coin from the world point to the counter.
  void Add(int rewardCoins, eng::Vec3 fromWorldPos);
  // A new game or the way home: coins in flight vanish (they were counted already), the counter
  // hides at once and shows this game's coins.
  void ResetCounter();
  // The text shown again from the coins of this game (a withdraw takes some back).
  void RefreshText();
  // Whether the counter is in (or on its way in) and how far it has slid (0 hidden .. 1 shown).
  bool Shown() const { return isShowing; }
  float SlideProgress() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void Show();
  void Land(eng::GameObject* coin);
  void Hide();
  void KillCounterTweens();
  eng::RectTransform* rect_ = nullptr;
  std::vector<eng::GameObject*> flying_;
  int shownCoins_ = -1;
  static inline RewardCoin* instance_ = nullptr;
};
