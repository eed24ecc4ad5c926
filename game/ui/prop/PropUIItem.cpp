/*
 * Takes a prop's button through its whole round: binding to a table row, drawing, pressing,
 * buying, using and counting down. InitData is the centre: it reads the row and redraws the button
 * as locked, for use or to buy, and it runs again after a press and when the balls are down.
 * OnClick sends the bound id through PressProp, which may buy, and on to Prop_Use, which takes one
 * from the stock once the use finishes. Those two are static and touch no button, so redrawing is
 * left to the caller. Update takes over the count text while a super aim lasts.
 */
#include "game/ui/prop/PropUIItem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cannon/Character.h"
#include "game/cannon/Ids.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Reg.h"
#include "game/framework/GameEffectManager.h"
#include "game/framework/Palette.h"
#include "game/framework/TimeUtil.h"
#include "game/framework/table/Table.h"
#include "game/meta/CurrencyManager.h"
#include "game/meta/prop/PropController.h"
#include "game/meta/prop/SuperAimCountdown.h"
#include "game/meta/prop/SuperAimPropHandle.h"
#include "game/ui/UiBuild.h"
#include "game/ui/dialogs/GameDialogs.h"
#include "game/ui/prop/PropIcon.h"

using eng::RectTransform;
using eng::Vec2;

namespace {
constexpr Vec2 kSize{104, 70};

const PropModel* Row(int id) {
  auto table = Table<PropModel>::Ins();
  return table ? table->GetModel(id) : nullptr;
}

// The full length of a super aim in seconds: 10 minutes give 600, and no configured value gives 0.
int LongestAim() { return SuperAimPropHandle::Minutes().value_or(0) * 60; }
}  // namespace

PropUIItem* PropUIItem::Create(eng::Transform* parent, Vec2 position) {
  RectTransform* root = UiBuild::Node("Prop", parent, RectTransform({0.5f, 0.5f}, kSize, position));
  auto* item = root->gameObject()->AddComponent<PropUIItem>();
  item->bg = root->gameObject()->AddComponent<eng::Image>(Palette::PropBgGray, 18);
  item->bg->borderWidth = 2;
  item->bg->borderColor = Palette::PropBgBorder;
  item->bg->topLighten = 0.1f;
  item->button = root->gameObject()->AddComponent<eng::Button>();
  // The click handler holds the item weakly and does nothing once the item is gone.
  eng::Weak<PropUIItem> self(item);
  item->button->onClick = [self] {
    if (PropUIItem* p = self.get()) p->OnClick();
  };
  item->ico = UiBuild::Node("Icon", root->transform(), RectTransform({0.5f, 0.5f}, {PropIcon::kSize, PropIcon::kSize}, {0, 9}));
  item->propTextColor[0] = Palette::Text;
  item->propTextColor[1] = Palette::TextDim;
  item->coinIco = UiBuild::Node("Coin", root->transform(), RectTransform({0.5f, 0.5f}, {16, 16}, {-22, -22}))
                      ->gameObject()
                      ->AddComponent<eng::Image>(Palette::Gold, 8);
  item->coinIco->raycastTarget = false;
  item->propCount = UiBuild::Node("Count", root->transform(), RectTransform({0.5f, 0.5f}, {100, 22}, {0, -22}))
                        ->gameObject()
                        ->AddComponent<eng::Text>("", 20, Palette::Text, true);
  item->badge = UiBuild::Node("Badge", root->transform(), RectTransform({1, 1}, {44, 22}, {-20, -12}))
                    ->gameObject()
                    ->AddComponent<eng::Text>("", 18, Palette::AddBallRing, true);
  item->badge->outline = true;

  // The lock: a shade over the button and a padlock over the icon.
  RectTransform* lock = UiBuild::Node("Lock", root->transform(), RectTransform());
  lock->Stretch();
  // The shade takes no pointer hits: a press on a locked button must still reach it, since that
  // press shows the unlock level.
  lock->gameObject()->AddComponent<eng::Image>(Palette::PropLockShade, 18)->raycastTarget = false;
  auto part = [lock](Vec2 size, Vec2 at, float radius) {
    UiBuild::Node("Padlock", lock->transform(), RectTransform({0.5f, 0.5f}, size, at))
        ->gameObject()
        ->AddComponent<eng::Image>(Palette::PropLock, radius)
        ->raycastTarget = false;
  };
  part({5, 14}, {-7, 10}, 2.5f);
  part({5, 14}, {7, 10}, 2.5f);
  // The bar spans -9.5 to 9.5, the outer edges of the two uprights. The body added next reaches up
  // to 7 and covers their feet, which start at 3.
  part({19, 5}, {0, 16}, 2.5f);
  part({28, 22}, {0, -4}, 4);
  item->lockObject = lock->gameObject();
  // No prop is bound yet, so the button stays locked until the first InitData.
  item->ShowLocked();
  return item;
}

std::string PropUIItem::LockedTip(int unlockLevel) {
  std::string tip = "Reach level ";
  tip += std::to_string(unlockLevel);
  tip += " to unlock";
  return tip;
}

bool PropUIItem::IsLocked(const PropModel* m) {
  // An id without a row counts as locked even when everyPropUnlocked is set. Otherwise reaching
  // the level is enough: with unlockLevel 5, a currentMaxLevel of 5 opens the prop and 4 does not.
  if (!m) return true;
  return !everyPropUnlocked && LevelManager::currentMaxLevel < m->unlockLevel;
}

void PropUIItem::InitData(int id) {
  boundId = id;
  const PropModel* row = Row(id);
  if (row) model = *row;
  else model.reset();
  const std::string icon = row ? row->icoPath : std::string();
  // InitData runs often, so the shapes are rebuilt only when the path changes. The children are
  // copied to a list of their own first, because destroying them may alter the one being walked.
  if (icon != iconShown_ && ico) {
    for (eng::Transform* child : std::vector<eng::Transform*>(ico->transform()->children())) eng::Destroy(child->gameObject());
    if (row) PropIcon::Build(icon, ico->transform());
    iconShown_ = icon;
  }
  if (badge) {
    // How many balls the add-ball prop gives, on its button.
    auto n = row && id == Ids::Prop_AddBall ? row->ArgInt(1, 1000) : std::nullopt;
    badge->text.clear();
    if (n && !IsLocked(row)) badge->text.append("+").append(std::to_string(*n));
  }
  if (IsLocked(row)) ShowLocked();
  else ShowUnlocked();
  // A value above zero is what sets Update counting. Until its next run the button shows the stock
  // or price drawn just above.
  SuperAnimEndSeconds = id == Ids::Prop_SuperAim ? SuperAimCountdown::SecondsLeft(LongestAim()) : 0;
}

void PropUIItem::SetCountText(const std::string& text, bool coin, eng::Color color) {
  if (propCount) {
    propCount->text = text;
    propCount->color = color;
    // The text moves 9 to the right to make room for the coin on its left, and back to the middle
    // without it.
    propCount->rectTransform()->anchoredPosition.x = coin ? 9.f : 0.f;
  }
  if (coinIco) coinIco->gameObject()->SetActive(coin);
}

void PropUIItem::ShowLocked() {
  view_ = View::Locked;
  if (bg) {
    bg->color = Palette::PropBgGray;
    bg->borderColor = Palette::PropBgBorder;
  }
  SetCountText("", false, propTextColor[1]);
  if (lockObject) lockObject->SetActive(true);
  // Clears the delay that an earlier Buy view may have left on the button.
  if (button) button->settleSeconds = 0;
}

void PropUIItem::ShowUnlocked() {
  const bool inEffect = PropController::Using(boundId);
  if (bg) {
    bg->color = inEffect ? Palette::PropBg : Palette::PropBgGray;
    bg->borderColor = inEffect ? Palette::Gold : Palette::PropBgBorder;
  }
  if (lockObject) lockObject->SetActive(false);
  const int stock = CurrencyManager::Instance().PropByID(boundId);
  if (stock <= 0) {
    view_ = View::Buy;
    SetCountText(std::to_string(kPrice), true, propTextColor[0]);
  } else {
    view_ = View::Use;
    std::string count = "X ";
    count += std::to_string(stock);
    SetCountText(count, false, propTextColor[0]);
  }
  // A press that pays must not be one meant for a window that just closed.
  if (button) button->settleSeconds = view_ == View::Buy ? eng::Button::kPaidSettleSeconds : 0;
}

void PropUIItem::Tip(const std::string& text) {
  if (showTip) showTip(text);
  else GameDialogs::ShowTips(text);
}

// With no row there is no level to name, so the press ends as Locked without a tip. On the early
// returns `state` keeps its default, NotHandler, so read `outcome` first.
PropUIItem::Press PropUIItem::PressProp(int id) {
  const PropModel* row = Row(id);
  Press press;
  if (IsLocked(row)) {
    if (row) Tip(LockedTip(row->unlockLevel));
    press.outcome = Press::Outcome::Locked;
    return press;
  }
  CurrencyManager& wallet = CurrencyManager::Instance();
  if (wallet.PropByID(id) <= 0) {
    // Exactly 100 coins are enough. With 250 coins and an empty stock the purchase leaves 150
    // coins and one prop; a finished use takes the stock back to 0, while a failed one leaves it
    // at 1, and the next press then costs nothing.
    if (wallet.Coins() < kPrice) {
      Tip(kNoCoinsTip);
      press.outcome = Press::Outcome::NoCoins;
      return press;
    }
    // Bought, then used: a use that fails leaves the bought prop in the stock.
    wallet.Reduce(CurrencyType::Coin, kPrice, "buy_props");
    // Despite the name, `true` adds the bought prop to the stock; Prop_Use passes `false` to take
    // one out.
    wallet.ReducePropByID(id, 1, true);
  }
  press.state = Prop_Use(id);
  return press;
}

// Does not look at the stock itself: PressProp makes sure there is one before it calls. Any result
// but Finish returns at once, with nothing taken and no event sent.
EPropUseState PropUIItem::Prop_Use(int id) {
  const EPropUseState r = PropController::UseProp(id);
  if (r != EPropUseState::Finish) return r;
  // The stock drops before USE_PROP goes out, so a listener that reads it finds the new count.
  CurrencyManager::Instance().ReducePropByID(id, 1, false);
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::USE_PROP, id);
  if (id == Ids::Prop_SuperAim) {
    SuperAimCountdown::Start(SuperAimPropHandle::Minutes().value_or(0));
    if (Character* c = Character::Instance())
      GameEffectManager::Instance().ShowEffect("AddBallEffect", c->transform()->position(), 1);
  }
  return r;
}

PropUIItem::Press PropUIItem::OnClick() {
  Press press = PressProp(boundId);
  // Redraws whatever the outcome, since even a failed use may have followed a purchase. After a
  // super aim this also picks up the fresh countdown.
  InitData(boundId);
  return press;
}

void PropUIItem::OnEnable() {
  // The model is empty until a row has been bound, and then there is nothing to redraw. The stock
  // or the countdown may have changed while the item was disabled.
  if (model) InitData(boundId);
  Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                          EventListener(this, &PropUIItem::OnBallsDown), -1);
}

void PropUIItem::OnDisable() {
  // Must name the same object and method as OnEnable, so that the listener added there is the one
  // removed.
  Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                             EventListener(this, &PropUIItem::OnBallsDown));
}

void PropUIItem::OnBallsDown(AppEvent&) {
  if (boundId) InitData(boundId);
}

void PropUIItem::Update() {
  // Once the seconds reach 0 this guard stops further runs, so the ending below happens once per
  // countdown. A new one begins when InitData sets the seconds again.
  if (boundId != Ids::Prop_SuperAim || SuperAnimEndSeconds <= 0 || view_ == View::Locked) return;
  SuperAnimEndSeconds = SuperAimCountdown::SecondsLeft(LongestAim());
  Character* c = Character::Instance();
  if (SuperAnimEndSeconds <= 0) {
    SuperAnimEndSeconds = 0;
    // Puts the stock or price back in place of the time and redraws the border; the aim line then
    // returns to a single collision.
    ShowUnlocked();
    if (c) c->LineCollisionCount = 1;
    return;
  }
  SetCountText(TimeUtil::TimeFormatInMinSec(SuperAnimEndSeconds), false, propTextColor[0]);
  // Set again on each update while the time runs, so a Character that appears in the middle of the
  // countdown gets the longer aim too.
  if (c) c->LineCollisionCount = SuperAimPropHandle::kCollisionCount;
  // The countdown moves once a second; an idle window would otherwise stop drawing it.
  eng::Engine::RequestNextFrame();
}
