#pragma once
#include "engine/core/Component.h"

namespace eng {
class Button;
}
class AppEvent;
class Character;

// The bar under the board. While balls fly it offers the recall button, which brings every ball
// home at once and ends the turn; between turns it is empty until the props arrive.
class GamePanelBottom : public eng::Component {
 public:
  Character* character = nullptr;
  eng::GameObject* panel_Function = nullptr;
  eng::Button* recallButton = nullptr;

  static GamePanelBottom* Create(eng::Transform* parent);

  // Back to the between-turns look (a new game, the way home).
  void ResetProp();
  void HitBall(AppEvent& evt);
  void BallFallDown(AppEvent& evt);
  void Function_StopAllBall();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetFunctionPanel(bool on);
};
