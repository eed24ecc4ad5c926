#pragma once
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialogs/BonusLevelTipDialogContext.h"

namespace eng {
class GameObject;
}

// Explains bonus levels the first time one starts; play begins when it closes (onCheckGuide), by
// its button or by the back key alike.
class BonusLevelTipDialog : public ContextDialog<BonusLevelTipDialogContext> {
 public:
  static constexpr const char* kName = "BonusLevelTipDialog";

  static BonusLevelTipDialog* ShowDialog(std::function<void()> onCheckGuide);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Close;
  void Close(Callback onComplete, bool isCloseAnim) override;
  void OnGotIt();
};
