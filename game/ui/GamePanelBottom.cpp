#include "game/ui/GamePanelBottom.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/cannon/Character.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

GamePanelBottom* GamePanelBottom::Create(eng::Transform* parent) {
  RectTransform* root = UiBuild::Node("Bottom", parent, RectTransform({0.5f, 0}, {540, 90}));
  root->anchorMin = {0, 0};
  root->anchorMax = {1, 0};
  root->pivot = {0.5f, 0};
  root->sizeDelta = {0, 90};
  auto* bottom = root->gameObject()->AddComponent<GamePanelBottom>();
  RectTransform* fn = UiBuild::Node("Function", root->transform(), RectTransform());
  fn->Stretch();
  bottom->recallButton =
      UiBuild::Button(fn->transform(), "Recall", {1, 0.5f}, {132, 56}, {-84, 0}, Palette::ButtonSecondary, 26);
  bottom->recallButton->onClick = [bottom] { bottom->Function_StopAllBall(); };
  bottom->panel_Function = fn->gameObject();
  bottom->panel_Function->SetActive(false);
  return bottom;
}

void GamePanelBottom::OnEnable() {
  auto& bus = Reg::EventDispatcher();
  // After the bricks and the score (0), before the game controller's turn end (-100).
  bus.AddEventListener(AppEventType::CHARACTER_HIT_BALL, EventListener(this, &GamePanelBottom::HitBall), -1);
  bus.AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, &GamePanelBottom::BallFallDown), -1);
}

void GamePanelBottom::OnDisable() {
  auto& bus = Reg::EventDispatcher();
  bus.RemoveEventListener(AppEventType::CHARACTER_HIT_BALL, EventListener(this, &GamePanelBottom::HitBall));
  bus.RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, &GamePanelBottom::BallFallDown));
}

void GamePanelBottom::SetFunctionPanel(bool on) {
  if (panel_Function) panel_Function->SetActive(on);
  if (recallButton) recallButton->SetInteractable(on);
}

void GamePanelBottom::ResetProp() { SetFunctionPanel(false); }
void GamePanelBottom::HitBall(AppEvent&) { SetFunctionPanel(true); }
void GamePanelBottom::BallFallDown(AppEvent&) { SetFunctionPanel(false); }

void GamePanelBottom::Function_StopAllBall() {
  Character* cannon = character ? character : Character::Instance();
  if (!cannon || !cannon->IsWorkingStatus()) return;
  // One recall per volley: the button stays shown but dead until the turn is over.
  if (recallButton) recallButton->SetInteractable(false);
  cannon->JumpToNextTurn();
}
