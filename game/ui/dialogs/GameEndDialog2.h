#pragma once
#include <vector>

#include "engine/tween/Sequence.h"
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialogs/GameEndDialog2Context.h"

namespace eng {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class StarImage;
class DialogGoalItem;

// The end of a level: won (stars, coins, next level) or lost (the goals that were left). The coins
// of a won game go to the player's balance once, as the dialog opens.
class GameEndDialog2 : public ContextDialog<GameEndDialog2Context> {
 public:
  static constexpr const char* kName = "GameEndDialog2";
  static constexpr const char* kRateGuideKey = "rate_guide";
  static constexpr int kMaxGoalRows = 3;

  // Opens the rate-us dialog (from, onClose); installed by the rate-us flow. Without it the
  // continue button goes straight on and the offer is kept for later.
  using RateUsOpener = std::function<void(const std::string& from, std::function<void()> onClose)>;
  static inline RateUsOpener rateUsOpener;

  // Set by the template.
  eng::Text* winLevelText = nullptr;
  eng::Text* failLevelText = nullptr;
  eng::Button* continueBtn = nullptr;
  eng::GameObject* coinContainer = nullptr;
  eng::GameObject* winContainer = nullptr;
  eng::GameObject* failContainer = nullptr;
  std::vector<StarImage*> starsFill;
  eng::RectTransform* goalContainer = nullptr;
  eng::Text* coinText = nullptr;
  eng::Text* scoreText = nullptr;

  eng::Sequence starSeq;
  bool shouldShowRateUs = false;

  // Reads the game's coins, score and stars; nothing when a game-end dialog is open already.
  static GameEndDialog2* ShowDialog(bool win);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  using Dialog::ShowAppearance;
  void Show() override;
  void ShowAppearance() override;
  bool HandleBackEvent() override;

  void OnNextLevel();
  void Restart();
  void GoHome();
  void ShowStarAnim();

  int PlayedLevel() const { return playedLevel_; }
  const std::vector<DialogGoalItem*>& GoalRows() const { return goalRows_; }

 protected:
  void OnDestroy() override;

 private:
  void NextStep();
  int playedLevel_ = 0;
  bool coinsCredited_ = false;
  bool answered_ = false;
  std::vector<DialogGoalItem*> goalRows_;
};
