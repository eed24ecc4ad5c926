#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Text;
}
class AppEvent;
class BrickZone;
class Character;
class PropUIItem;

// The bar under the board. While balls fly it offers the recall button, which brings every ball
// home at once and ends the turn, and beside it the undo button, which for 100 coins puts the board,
// the cannon and the score back as they were at the shot and lets the turn be played again.
// Between turns it shows the prop buttons.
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
  // Between turns: one button per prop of the table but iron, in the table's order.
  static constexpr int kPropButtons = 4;
  eng::GameObject* panel_Prop = nullptr;
  std::vector<PropUIItem*> propUiItems;
  eng::Text* addBallNumText = nullptr;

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
  void ClearSnapshots();
  Character* Cannon() const;
  BrickZone* Board() const;
  void SetPropPanel(bool on);
  void BindProps();
};
