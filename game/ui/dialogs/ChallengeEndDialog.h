#pragma once
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialogs/ChallengeEndDialogContext.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// The end of an endless game ("Game Over": the score and the best score) or of a challenge run: lost
// ("Challenge Over": the level reached and the best level reached) or won ("Challenge Complete!": the
// run's total and the best total). Play again starts a new game of the same mode.
class ChallengeEndDialog : public ContextDialog<ChallengeEndDialogContext> {
 public:
  static constexpr const char* kName = "ChallengeEndDialog";

  // Set by the template.
  eng::Text* title = nullptr;
  eng::Text* message = nullptr;
  eng::Button* continueBtn = nullptr;
  eng::Button* retryBtn = nullptr;
  eng::GameObject* coinContainer = nullptr;
  eng::GameObject* winContainer = nullptr;
  eng::GameObject* failContainer = nullptr;
  eng::Text* coinText = nullptr;
  eng::Text* scoreText = nullptr;
  eng::Text* bestScoreText = nullptr;
  eng::Text* scoreLabel = nullptr;
  eng::Text* bestLabel = nullptr;
  eng::Text* note = nullptr;  // "A new best!"

  // Nothing when one is open already.
  static ChallengeEndDialog* ShowDialog(bool win, int currentScore, int bestScore);
  static ChallengeEndDialog* ShowDialog(const ChallengeEndDialogContext& context);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  void Show() override;
  bool HandleBackEvent() override;

  void OnPlayAgain();
  void OnHome();
};
