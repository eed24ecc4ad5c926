/*
 * Builds the bar along the lower edge and swaps its two panels as turns begin and end. A shot
 * event stores snapshots of the cannon, the board and the score and brings up the function
 * buttons; the event for the fallen balls drops the snapshots and brings the props back. In
 * between, recall hands the volley over to the cannon, while undo takes coins and restores
 * whichever snapshots are held. Undo therefore works only from the shot until the snapshots are
 * cleared.
 */
#include "game/ui/GamePanelBottom.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BrickZone.h"
#include "game/cannon/Character.h"
#include "game/flow/GameController.h"
#include "game/cannon/Ids.h"
#include "game/framework/table/Table.h"
#include "game/meta/GuidePerformer.h"
#include "game/meta/prop/PropModel.h"
#include "game/ui/prop/PropUIItem.h"
#include "game/flow/Reg.h"
#include "game/flow/ScoreController.h"
#include "game/flow/memento/MementoManager.h"
#include "game/framework/Palette.h"
#include "game/meta/CurrencyManager.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

GamePanelBottom* GamePanelBottom::Create(eng::Transform* parent) {
  RectTransform* root = UiBuild::Node("Bottom", parent, RectTransform({0.5f, 0}, {540, 90}));
  // Anchored to both lower corners with a width delta of 0, the bar is as wide as its parent and
  // stays 90 high.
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
  // Left of the recall button, its price under the word.
  bottom->undoButton =
      UiBuild::Button(fn->transform(), "Undo", {1, 0.5f}, {132, 56}, {-228, 0}, Palette::ButtonSecondary, 24);
  bottom->undoButton->settleSeconds = eng::Button::kPaidSettleSeconds;
  bottom->undoButton->onClick = [bottom] { bottom->Function_BackToStart(); };
  // The word keeps the upper part of the button (from 0.42 up) and the price the lower (up to
  // 0.48), so the two boxes overlap by 0.06 of the height.
  if (auto* label = bottom->undoButton->transform()->Find("Label"))
    if (auto* rt = label->gameObject()->GetComponent<RectTransform>()) {
      rt->anchorMin = {0, 0.42f};
      rt->anchorMax = {1, 1};
    }
  RectTransform* price = UiBuild::Node("Price", bottom->undoButton->transform(), RectTransform());
  price->anchorMin = {0, 0};
  price->anchorMax = {1, 0.48f};
  auto* priceText = price->gameObject()->AddComponent<eng::Text>("\u25CF " + std::to_string(kWithdrawPrice), 18,
                                                                 Palette::Gold, true);
  // The price lies over the button, so it must not take the taps meant for it.
  priceText->raycastTarget = false;
  bottom->panel_Function = fn->gameObject();
  bottom->panel_Function->SetActive(false);
  RectTransform* props = UiBuild::Node("Props", root->transform(), RectTransform());
  props->Stretch();
  // The row is centred on the bar: with four buttons the offsets are -180, -60, 60 and 180.
  for (int i = 0; i < kPropButtons; ++i)
    bottom->propUiItems.push_back(PropUIItem::Create(props->transform(), {(i - (kPropButtons - 1) * 0.5f) * 120.f, 2}));
  bottom->panel_Prop = props->gameObject();
  return bottom;
}

// A cannon set on the panel wins over the shared instance. Both can be null, so callers test the
// result; Board follows the same rule.
Character* GamePanelBottom::Cannon() const { return character ? character : Character::Instance(); }
BrickZone* GamePanelBottom::Board() const { return brickZone ? brickZone : BrickZone::Instance(); }

void GamePanelBottom::OnEnable() {
  auto& bus = Reg::EventDispatcher();
  bus.AddEventListener(AppEventType::CHARACTER_HIT_BALL, EventListener(this, &GamePanelBottom::HitBall), 0);
  // After the bricks and the score (0), before the game controller's turn end (-100).
  bus.AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, &GamePanelBottom::BallFallDown), -1);
}

// Each listener is named again by the same object and method as in OnEnable, so a handler changed
// there must be changed here too.
void GamePanelBottom::OnDisable() {
  auto& bus = Reg::EventDispatcher();
  bus.RemoveEventListener(AppEventType::CHARACTER_HIT_BALL, EventListener(this, &GamePanelBottom::HitBall));
  bus.RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, &GamePanelBottom::BallFallDown));
}

// Showing the panel also makes both buttons live again. That is how a new shot lifts the lock that
// a recall or an undo put on them.
void GamePanelBottom::SetFunctionPanel(bool on) {
  if (panel_Function) panel_Function->SetActive(on);
  if (recallButton) recallButton->SetInteractable(on);
  if (undoButton) undoButton->SetInteractable(on);
}

bool GamePanelBottom::FunctionShown() const { return panel_Function && panel_Function->activeSelf(); }

// A missing cannon or board is skipped; the score's snapshot is dropped in every case.
void GamePanelBottom::ClearSnapshots() {
  if (Character* c = Cannon()) MementoManager::Clear(*c);
  if (BrickZone* z = Board()) MementoManager::Clear(*z);
  MementoManager::Clear(ScoreController::Instance());
}

// Unlike the turn events, this shows the props even while a guide is running. The props are bound
// first, so the panel comes up with its current rows.
void GamePanelBottom::ResetProp() {
  ClearSnapshots();
  SetFunctionPanel(false);
  BindProps();
  SetPropPanel(true);
}

void GamePanelBottom::HitBall(AppEvent&) {
  if (Character* c = Cannon()) MementoManager::Memento(*c);
  if (BrickZone* z = Board()) MementoManager::Memento(*z);
  MementoManager::Memento(ScoreController::Instance());
  SetFunctionPanel(true);
  // A running guide keeps the prop panel as it is, since PropGuideFor may have given it one of
  // these buttons to point at.
  if (!GuidePerformer::Instance().IsRunning()) SetPropPanel(false);
}

void GamePanelBottom::BallFallDown(AppEvent&) {
  ClearSnapshots();
  SetFunctionPanel(false);
  if (!GuidePerformer::Instance().IsRunning()) SetPropPanel(true);
}


void GamePanelBottom::Update() {
  // A testing aid: key I presses the iron prop, which has no button, only in test mode.
  eng::Input* input = eng::Engine::Current() ? eng::Engine::Current()->Get<eng::Input>() : nullptr;
  if (Reg::IsTestMode && input && input->KeyPressed('i') && panel_Prop && panel_Prop->activeSelf())
    PropUIItem::PressProp(Ids::Prop_Iron);
}

// The order of the ids decides when several props share an unlock level: if super aim and rainbow
// both open at the level asked for, super aim is returned.
GamePanelBottom::PropGuide GamePanelBottom::PropGuideFor(int level) const {
  auto table = Table<PropModel>::Ins();
  if (!table) return {};
  for (int id : {Ids::Prop_SuperAim, Ids::Prop_AddBall, Ids::Prop_BombLine, Ids::Prop_Rainbow}) {
    const PropModel* m = table->GetModel(id);
    if (!m || m->unlockLevel != level) continue;
    for (PropUIItem* item : propUiItems)
      if (item->boundId == id) return {id, item->gameObject()};
    // The prop unlocks here but no button is bound to it: the id is still reported, and the caller
    // has to cope with a null button.
    return {id, nullptr};
  }
  return {};
}

void GamePanelBottom::SetPropPanel(bool on) {
  if (panel_Prop) panel_Prop->SetActive(on);
  for (PropUIItem* item : propUiItems)
    if (item->button) item->button->SetInteractable(on);
}

// Without a cannon nothing is rebound and the buttons keep their earlier props. Rows beyond the
// number of buttons are left out; with three rows the fourth button is hidden.
void GamePanelBottom::BindProps() {
  if (!(character ? character : Character::Instance())) return;
  auto table = Table<PropModel>::Ins();
  std::vector<const PropModel*> rows;
  if (table)
    for (const PropModel* m : table->GetAllModel())
      if (m->id != Ids::Prop_Iron) rows.push_back(m);
  // Cleared first, so that a table without the add-ball prop, or with its row past the last
  // button, leaves no badge from an earlier binding.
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
  Character* cannon = Cannon();
  if (!cannon || !cannon->IsWorkingStatus()) return;
  // One recall per volley: the buttons stay shown but dead until the turn is over.
  SetFunctionPanel(true);
  if (recallButton) recallButton->SetInteractable(false);
  if (undoButton) undoButton->SetInteractable(false);
  // Comes last, after the buttons are locked: should the turn end inside this call, BallFallDown
  // has the final say on the panels.
  cannon->JumpToNextTurn();
}

// Refuses first, then checks the purse, then pays, locks the buttons and restores. Both early
// returns come before any change to coins, board, cannon or score.
GamePanelBottom::Withdraw GamePanelBottom::Function_BackToStart() {
  Character* cannon = Cannon();
  GameController* gc = GameController::Instance();
  // Only a volley in flight of a game still running can be undone, and only once.
  if (!cannon || !cannon->IsWorkingStatus() || (gc && gc->GameState() != GameController::State::Run) ||
      !MementoManager::HasMemento(*cannon) || (undoButton && !undoButton->interactable()))
    return Withdraw::NotOffered;
  CurrencyManager& wallet = CurrencyManager::Instance();
  // Exactly 100 coins is enough; with 99 the tip is shown, if one is set, and the buttons stay
  // live for another try.
  if (wallet.Coins() < kWithdrawPrice) {
    if (showTip) showTip(kNoCoinsTip);
    return Withdraw::NoCoins;
  }
  wallet.Reduce(CurrencyType::Coin, kWithdrawPrice, "recall_ball");
  // The dead undo button is also the mark that this volley was already undone: the test above
  // reads it, and the next shot's SetFunctionPanel(true) clears it.
  if (recallButton) recallButton->SetInteractable(false);
  if (undoButton) undoButton->SetInteractable(false);
  // The board before the cannon: the cannon's recall may end the volley at once, and its turn end
  // clears the snapshots.
  ScoreController& score = ScoreController::Instance();
  BrickZone* zone = Board();
  if (zone && MementoManager::HasMemento(*zone)) MementoManager::ReturnMemento(*zone);
  if (MementoManager::HasMemento(score)) MementoManager::ReturnMemento(score);
  if (MementoManager::HasMemento(*cannon)) MementoManager::ReturnMemento(*cannon);
  return Withdraw::Done;
}
