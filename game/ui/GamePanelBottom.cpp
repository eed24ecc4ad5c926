#include "game/ui/GamePanelBottom.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/cannon/Character.h"
#include "game/cannon/Ids.h"
#include "game/framework/table/Table.h"
#include "game/meta/GuidePerformer.h"
#include "game/meta/prop/PropModel.h"
#include "game/ui/prop/PropUIItem.h"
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
  RectTransform* props = UiBuild::Node("Props", root->transform(), RectTransform());
  props->Stretch();
  for (int i = 0; i < kPropButtons; ++i)
    bottom->propUiItems.push_back(PropUIItem::Create(props->transform(), {(i - (kPropButtons - 1) * 0.5f) * 120.f, 2}));
  bottom->panel_Prop = props->gameObject();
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

void GamePanelBottom::ResetProp() {
  SetFunctionPanel(false);
  BindProps();
  SetPropPanel(true);
}
void GamePanelBottom::HitBall(AppEvent&) {
  SetFunctionPanel(true);
  if (!GuidePerformer::Instance().IsRunning()) SetPropPanel(false);
}
void GamePanelBottom::BallFallDown(AppEvent&) {
  SetFunctionPanel(false);
  if (!GuidePerformer::Instance().IsRunning()) SetPropPanel(true);
}

void GamePanelBottom::Update() {
  // A testing aid: key I presses the iron prop, which has no button, only in test mode.
  eng::Input* input = eng::Engine::Current() ? eng::Engine::Current()->Get<eng::Input>() : nullptr;
  if (Reg::IsTestMode && input && input->KeyPressed('i') && panel_Prop && panel_Prop->activeSelf())
    PropUIItem::PressProp(Ids::Prop_Iron);
}

GamePanelBottom::PropGuide GamePanelBottom::PropGuideFor(int level) const {
  auto table = Table<PropModel>::Ins();
  if (!table) return {};
  for (int id : {Ids::Prop_SuperAim, Ids::Prop_AddBall, Ids::Prop_BombLine, Ids::Prop_Rainbow}) {
    const PropModel* m = table->GetModel(id);
    if (!m || m->unlockLevel != level) continue;
    for (PropUIItem* item : propUiItems)
      if (item->boundId == id) return {id, item->gameObject()};
    return {id, nullptr};
  }
  return {};
}

void GamePanelBottom::SetPropPanel(bool on) {
  if (panel_Prop) panel_Prop->SetActive(on);
  for (PropUIItem* item : propUiItems)
    if (item->button) item->button->SetInteractable(on);
}

void GamePanelBottom::BindProps() {
  if (!(character ? character : Character::Instance())) return;
  auto table = Table<PropModel>::Ins();
  std::vector<const PropModel*> rows;
  if (table)
    for (const PropModel* m : table->GetAllModel())
      if (m->id != Ids::Prop_Iron) rows.push_back(m);
  addBallNumText = nullptr;
  for (std::size_t k = 0; k < propUiItems.size(); ++k) {
    PropUIItem* item = propUiItems[k];
    // A button with no row left stays out of sight.
    item->gameObject()->SetActive(k < rows.size());
    if (k >= rows.size()) continue;
    item->InitData(rows[k]->id);
    if (rows[k]->id == Ids::Prop_AddBall) addBallNumText = item->badge;
  }
}

void GamePanelBottom::Function_StopAllBall() {
  Character* cannon = character ? character : Character::Instance();
  if (!cannon || !cannon->IsWorkingStatus()) return;
  // One recall per volley: the button stays shown but dead until the turn is over.
  if (recallButton) recallButton->SetInteractable(false);
  cannon->JumpToNextTurn();
}
