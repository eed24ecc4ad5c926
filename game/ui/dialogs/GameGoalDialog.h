#pragma once
#include <string>
#include <vector>

#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/SuperincumbentDialog.h"
#include "game/ui/dialogs/GameGoalDialogContext.h"

namespace eng {
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class DialogGoalItem;

// The banner with a level's goals before play; it closes itself, silently, and then play begins
// (onGameStart), however it closes.
class GameGoalDialog : public SuperincumbentDialog<GameGoalDialogContext> {
 public:
  static constexpr float kShowSeconds = 1.5f;
  static constexpr int kMaxGoalRows = 3;

  eng::RectTransform* goalContainer = nullptr;  // set by the template
  eng::Text* subtitleTxt = nullptr;

  using Dialog::Show;
  using Dialog::Close;
  void Show() override;
  void Close(Callback onComplete, bool isCloseAnim) override;
  void CloseSound() override {}
  bool HandleBackEvent() override { return true; }

  const std::vector<DialogGoalItem*>& GoalRows() const { return goalRows_; }

 protected:
  // The shell shared by the goal banners, with a title and the goal rows.
  template <class D>
  static D* BuildShell(const std::string& name, const std::string& title, eng::Text** titleOut);
  static eng::RectTransform* BuildGoalArea(GameGoalDialog* d, const std::string& title, eng::Text** titleOut);

 private:
  std::vector<DialogGoalItem*> goalRows_;
};

template <class D>
D* GameGoalDialog::BuildShell(const std::string& name, const std::string& title, eng::Text** titleOut) {
  auto* d = DialogBuilder::Create<D>(name, {460, 380}, DialogBuilder::kBannerOrder);
  d->canvasGroup = d->gameObject()->template AddComponent<eng::CanvasGroup>();
  d->goalContainer = BuildGoalArea(d, title, titleOut);
  return d;
}
