#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/tween/Tween.h"
#include "game/flow/GameModeTypes.h"
#include "game/ui/GamePanelBottom.h"

namespace eng {
class Button;
class Text;
class Image;
class RectTransform;
}  // namespace eng
class ComboBar;
class DangerWarning;
class GameAdFreeBall;
class GameController;
class GamePanelBottom;
class GameWinBanner;
class RewardCoin;
class ScoreUpdater;
class HomePanel;
class InteractionPanel;
class MainController;
class PauseOverlay;
class SpeedUpIndicator;
class TopGoalsCollection;
class ZerrowTransformEffect;

// Everything over the board: the top bar (pause, level, score with its three-star slider, the goals
// or the endless/challenge line), the combo count, the danger warning, the recall button, the input
// blocker, the paused screen, the end banner and the home view. It only shows what the game keeps:
// the rules live in the controllers, the score and the goal tracker.
class GameHud : public eng::Component {
 public:
  static GameHud* Build(eng::GameObject* parent, GameController* controller = nullptr,
                        MainController* mainController = nullptr);

  GameController* gameController = nullptr;
  TopGoalsCollection* topGoalsCollection = nullptr;
  ComboBar* comboBar = nullptr;
  DangerWarning* warning = nullptr;
  GamePanelBottom* bottom = nullptr;
  InteractionPanel* interactionPanel = nullptr;
  PauseOverlay* pauseOverlay = nullptr;
  HomePanel* homePanel = nullptr;
  SpeedUpIndicator* speedUp = nullptr;
  GameAdFreeBall* gameAdFreeBall = nullptr;
  RewardCoin* rewardCoin = nullptr;
  eng::Button* pauseButton = nullptr;
  float score01 = 0;  // score as a share of the level's target, 0..1

  // Called when a new game appears on the board.
  void StartNewGame(const LevelDataPtr& level);
  void ResetUI();
  void OnPauseClick();
  // The pause dialog, when the window has one; without it a plain paused overlay is shown.
  static inline std::function<void()> pauseDialog;
  void SetScoreForChallenge();
  bool starShown(int i) const;
  // The star's lighting look (UiEffectSequences::StarLight), played as it lights.
  ZerrowTransformEffect* starEffect(int i) const { return i >= 0 && i < 3 ? starEffects_[i] : nullptr; }
  // The score as the label shows it now (it rolls up to a higher score).
  const std::string& ScoreText() const;
  // The victory flourish of the game just won, while it plays.
  GameWinBanner* WinBanner() const;

  // The one-time hints of the game screen, when the battle begins: the aiming hint on level 1, the
  // colour switch on its level, a prop's hint on the level that unlocks it.
  static constexpr const char* kHowPlayDialog = "HowPlayDialog";
  eng::Button* howToPlay = nullptr;  // "?" in the top bar: how to play
  void TryTriggerGuide();
  // Opens the how-to-play dialog when the game has one and it is not showing already.
  void OnHowPlayClick();
  // The help button is offered once any prop has opened (its unlock level reached).
  static bool HowToPlayOffered();
  GamePanelBottom::PropGuide BoundPropGuide(int level);

 protected:
  void LateUpdate() override;

 private:
  int shownLevelNumber_ = 1;
  void OnScoreChange();
  void SetStar(int i, bool on, bool animate);
  void PlayStarEffect(int i);
  GameController* Controller() const;

  // Held, not just remembered: a freed level's address could come back for the next game.
  LevelDataPtr shownLevel_;
  int shownScore_ = -1;
  int shownLabel_ = 0;
  eng::Text* level_ = nullptr;
  eng::Text* score_ = nullptr;
  eng::GameObject* slider_ = nullptr;
  eng::RectTransform* starFill_ = nullptr;
  eng::Tween sliderTween_;
  eng::Text* stars_[3] = {};
  bool starOn_[3] = {};
  ZerrowTransformEffect* starEffects_[3] = {};
  eng::GameObject* goalsRow_ = nullptr;
  eng::GameObject* challengeGroup_ = nullptr;
  eng::Text* challengeLv_ = nullptr;
  eng::Text* challengeScore_ = nullptr;
  // The score label's roll, and the game whose win flourish has been shown.
  std::shared_ptr<ScoreUpdater> scoreRoll_;
  bool winShown_ = false;
  eng::Weak<GameWinBanner> winBanner_;
  eng::GameObject* banner_ = nullptr;
  eng::Text* bannerTitle_ = nullptr;
  eng::Text* bannerHint_ = nullptr;
  eng::Button* bannerNext_ = nullptr;
  eng::RectTransform* bannerHome_ = nullptr;
  eng::RectTransform* bannerRetry_ = nullptr;
};
