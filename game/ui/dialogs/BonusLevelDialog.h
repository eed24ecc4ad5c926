#pragma once
#include "game/ui/dialog/SuperincumbentDialog.h"
#include "game/ui/dialogs/BonusLevelDialogContext.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
struct LevelData;

// The opening banner of a bonus level: how many coin monsters there are to catch. It closes itself
// and the bonus level starts (onCloseCallback), however it closes.
class BonusLevelDialog : public SuperincumbentDialog<BonusLevelDialogContext> {
 public:
  static constexpr const char* kName = "BonusLevelDialog";
  static constexpr float kShowSeconds = 1.5f;

  eng::Text* rewardCoinsText = nullptr;  // set by the template

  static int CountCoinMonsters(const LevelData& levelData);
  static BonusLevelDialog* ShowDialog(const LevelData& levelData, std::function<void()> onCloseCallback);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  using Dialog::Close;
  void Show() override;
  void Close(Callback onComplete, bool isCloseAnim) override;
  bool HandleBackEvent() override { return true; }
};
