/*
 * Shows one wallet balance as a number and keeps it current through the wallet's change event for
 * that currency. Listening starts with a direct redraw, and later changes count up or down from
 * the number on screen. The subscription lasts only while the component is enabled, and the event
 * and token it was made with are kept for the unsubscribe.
 */
#include "game/ui/CurrencyCanvas.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/meta/CurrencyManager.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

CurrencyCanvas* CurrencyCanvas::Create(eng::Transform* parent, CurrencyType type, eng::Vec2 anchor,
                                       eng::Vec2 position) {
  RectTransform* badge = UiBuild::Node("Currency", parent, RectTransform(anchor, {150, 48}, position));
  badge->gameObject()->AddComponent<eng::Image>(Palette::Wall.WithAlpha(0.7f), 24);
  RectTransform* icon = UiBuild::Node("Icon", badge->transform(), RectTransform({0, 0.5f}, {34, 34}, {26, 0}));
  if (type == CurrencyType::Coin)
    icon->gameObject()->AddComponent<eng::Image>(Palette::Gold, 17.0f);
  else
    icon->gameObject()->AddComponent<eng::Text>("\u2605", 34, Palette::Gold, true);
  RectTransform* number = UiBuild::Node("Amount", badge->transform(), RectTransform({0, 0.5f}, {96, 40}, {96, 0}));
  auto* text = number->gameObject()->AddComponent<eng::Text>("0", 26, Palette::Gold, true);
  text->align = eng::TextAlign::Left;
  auto* canvas = badge->gameObject()->AddComponent<CurrencyCanvas>();
  canvas->uiText = text;
  canvas->currencyType = type;
  // Enabled on creation with the default type: listen to the balance it shows now.
  canvas->Listen();
  return canvas;
}

// Null for a type other than coin or star; Listen then shows the balance once and subscribes to
// nothing.
CountChangeEvent* CurrencyCanvas::Event() const {
  CurrencyManager& wallet = CurrencyManager::Instance();
  if (currencyType == CurrencyType::Coin) return &wallet.EvtMoneyChange;
  if (currencyType == CurrencyType::Star) return &wallet.EvtStarChange;
  return nullptr;
}

void CurrencyCanvas::OnEnable() { Listen(); }

void CurrencyCanvas::OnDisable() {
  StopListening();
  tween_.Kill();
}

// Drops the earlier subscription first, so the second call, from Create, does not leave two
// callbacks behind.
void CurrencyCanvas::Listen() {
  StopListening();
  UpdateAmountText(true);
  listened_ = Event();
  if (listened_) token_ = listened_->Subscribe([this](int) { UpdateAmountText(false); });
}

void CurrencyCanvas::StopListening() {
  // Uses the saved event, not Event(): currencyType may have changed since the subscription, as it
  // does in Create.
  if (listened_) listened_->Unsubscribe(token_);
  listened_ = nullptr;
  token_ = 0;
}

void CurrencyCanvas::UpdateAmountText(bool isStart) {
  const int balance = CurrencyManager::Instance().GetCurrencyBalanceByType(currencyType);
  // An equal balance also stops a running count, which would otherwise go on to an outdated
  // amount.
  if (isStart || !isAnim || balance == curAmount) {
    tween_.Kill();
    curAmount = balance;
    Redraw();
    return;
  }
  // The setter below stores each step in curAmount, so an interrupted count goes on from there:
  // going from 100 to 150 and stopped at 120, a new balance of 170 counts from 120.
  tween_.Kill();
  tween_ = eng::DOValue(static_cast<float>(curAmount), static_cast<float>(balance), 0.5f,
                        [this](float v) {
                          curAmount = static_cast<int>(std::lround(v));
                          Redraw();
                        })
               .SetDelay(0.2f)
               .SetUpdate(true)
               .SetTarget(this);
}

void CurrencyCanvas::Redraw() {
  if (uiText) uiText->text = std::to_string(curAmount);
}
