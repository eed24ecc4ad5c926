#pragma once
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialogs/ChallengeEndDialogContext.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// The end of a challenge run or an endless game: the score and the best record.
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

  // Nothing when one is open already.
  static ChallengeEndDialog* ShowDialog(bool win, int currentScore, int bestScore);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  void Show() override;
  bool HandleBackEvent() override;

  void OnPlayAgain();
  void OnHome();
};
