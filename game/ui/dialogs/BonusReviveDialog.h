#pragma once
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialogs/BonusReviveDialogContext.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// The revive offer of a bonus level: go on for the coins still on the board, or finish (which wins
// the level). The first answer is final.
class BonusReviveDialog : public ContextDialog<BonusReviveDialogContext> {
 public:
  static constexpr const char* kName = "BonusReviveDialog";

  eng::Text* notCollectedCoinText = nullptr;  // set by the template
  bool closed = false;

  // CoinMonster bricks still alive on the board; 0 without one.
  static int CountActiveCoinMonsters();
  static BonusReviveDialog* ShowDialog(std::function<void()> onRevive, std::function<void()> onGameEnd);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  void Show() override;
  bool HandleBackEvent() override { return true; }

  void OnRevive();
  void OnFailure();
};
