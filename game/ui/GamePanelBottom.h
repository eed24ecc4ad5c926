#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Button;
}
class AppEvent;
class BrickZone;
class Character;

// The bar under the board. While balls fly it offers the recall button, which brings every ball
// home at once and ends the turn, and beside it the undo button, which for 100 coins puts the board,
// the cannon and the score back as they were at the shot and lets the turn be played again.
// Between turns it is empty until the props arrive.
class GamePanelBottom : public eng::Component {
 public:
  static constexpr int kWithdrawPrice = 100;
  static constexpr const char* kNoCoinsTip = "Not enough coins";
  enum class Withdraw { NotOffered, NoCoins, Done };

  Character* character = nullptr;
  BrickZone* brickZone = nullptr;
  eng::GameObject* panel_Function = nullptr;
  eng::Button* recallButton = nullptr;
  eng::Button* undoButton = nullptr;
  // Shows a short self-closing tip (the window's tips dialog); unset, nothing is shown.
  static inline std::function<void(const std::string&)> showTip;

  static GamePanelBottom* Create(eng::Transform* parent);

  // Back to the between-turns look (a new game, the way home); the shot's snapshots go.
  void ResetProp();
  // A volley is fired: photograph the cannon, the board and the score; show recall and undo.
  void HitBall(AppEvent& evt);
  // The turn is over: the snapshots go; the function buttons hide.
  void BallFallDown(AppEvent& evt);
  void Function_StopAllBall();
  // The undo button: with 100 coins pays them and puts the shot back; with fewer says so and
  // changes nothing.
  Withdraw Function_BackToStart();
  bool FunctionShown() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetFunctionPanel(bool on);
  void ClearSnapshots();
  Character* Cannon() const;
  BrickZone* Board() const;
};
