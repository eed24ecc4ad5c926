#pragma once
#include "game/ui/dialog/ContextDialog.h"
#include "game/ui/dialogs/ReviveDialogContext.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng

// The offer to go on when the bricks reach the cannon: pay coins, watch a video, or give up. The
// first answer is final: later presses of any of its buttons change nothing and charge nothing.
class ReviveDialog : public ContextDialog<ReviveDialogContext> {
 public:
  static constexpr const char* kName = "ReviveDialog";
  static constexpr int kRevivePrice = 80;
  static constexpr const char* kNoCoinsTip = "Not enough coins";
  // The pay button fades in after this long, so a tap meant for the board cannot spend coins.
  static constexpr float kCoinButtonDelay = 2;
  static constexpr float kCoinButtonFade = 0.3f;

  eng::Button* coinFullBtn = nullptr;  // set by the template
  eng::Text* reviveTimesText = nullptr;
  bool closed = false;

  static ReviveDialog* ShowDialog(int reviveTimes, std::function<void()> callback, std::function<void()> close);
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  using Dialog::Show;
  void Show() override;
  bool HandleBackEvent() override { return true; }

  void OnReviveCoinClick(int money);
  void OnVideoRewarded();
  void OnClose();

 private:
  void Revive();
};
