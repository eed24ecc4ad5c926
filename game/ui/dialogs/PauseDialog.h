#pragma once
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialogs/PauseDialogContext.h"

namespace eng {
class GameObject;
}

// The game stands still behind it; however it closes, the game goes on (a game that has ended stays
// ended).
class PauseDialog : public ContextDialog<PauseDialogContext> {
 public:
  static constexpr const char* kName = "PauseDialog";

  // Pauses a running game and opens; nothing when a pause dialog is open already.
  static PauseDialog* ShowDialog();
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Close;
  void Close(Callback onComplete, bool isCloseAnim) override;

  void OnContinue();
  void OnHome();
  void OnRestart();
};
