#pragma once
#include <vector>

#include "game/ui/dialog/SuperincumbentDialog.h"
#include "game/ui/dialogs/LevelCompleteDialogContext.h"

namespace eng {
class GameObject;
}
class StarImage;

// The short "Level Complete!" banner of a won level; it closes itself and hands on to the game-end
// dialog (onShowWinDialog), however it closes, once it has faded out (kFadeSeconds).
class LevelCompleteDialog : public SuperincumbentDialog<LevelCompleteDialogContext> {
 public:
  static constexpr const char* kName = "LevelCompleteDialog";
  static constexpr float kShowSeconds = 2.2f;
  // The banners' fade on closing (SuperincumbentDialog).
  static constexpr float kFadeSeconds = SuperincumbentDialog::kFadeSeconds;

  std::vector<StarImage*> stars;  // set by the template

  static LevelCompleteDialog* ShowDialog(int stars, std::function<void()> onShowWinDialog);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  using Dialog::ShowAppearance;
  using Dialog::Close;
  void Show() override;
  void ShowAppearance() override;
  void Close(Callback onComplete, bool isCloseAnim) override;
  bool HandleBackEvent() override { return true; }
};
