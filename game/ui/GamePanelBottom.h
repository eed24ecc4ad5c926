#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Text;
}
class AppEvent;
class Character;
class PropUIItem;

// The bar under the board. While balls fly it offers the recall button, which brings every ball
// home at once and ends the turn; between turns it shows the prop buttons.
class GamePanelBottom : public eng::Component {
 public:
  Character* character = nullptr;
  eng::GameObject* panel_Function = nullptr;
  eng::Button* recallButton = nullptr;
  // Between turns: one button per prop of the table but iron, in the table's order.
  static constexpr int kPropButtons = 4;
  eng::GameObject* panel_Prop = nullptr;
  std::vector<PropUIItem*> propUiItems;
  eng::Text* addBallNumText = nullptr;

  static GamePanelBottom* Create(eng::Transform* parent);

  // Back to the between-turns look (a new game, the way home).
  void ResetProp();
  void HitBall(AppEvent& evt);
  void BallFallDown(AppEvent& evt);
  void Function_StopAllBall();
  // The prop a guide should point at when `level` is played: the first of super aim, add ball, bomb
  // line and rainbow ball (in that order) that unlocks at exactly that level, with its button; none
  // (0, null) when no prop unlocks there.
  struct PropGuide {
    int propId = 0;
    eng::GameObject* button = nullptr;
  };
  PropGuide PropGuideFor(int level) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetFunctionPanel(bool on);
  void SetPropPanel(bool on);
  void BindProps();
};
