#pragma once
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialogs/NextChallengeDialogCtx.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// "Stage N" before each level of a challenge run; closes itself.
class NextChallengeDialog : public ContextDialog<NextChallengeDialogCtx> {
 public:
  static constexpr const char* kName = "NextChallengeDialog";
  static constexpr float kShowSeconds = 2.5f;
  static constexpr int kStages = 5;

  eng::Text* level = nullptr;  // set by the template

  // Nothing when one is open already.
  static NextChallengeDialog* ShowDialog(int stage);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  void Show() override;
};
