#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/meta/CountChangeEvent.h"
#include "game/meta/CurrencyType.h"

namespace eng {
class Text;
}

// A balance on screen (coins or stars) that counts to its new value when the balance changes.
class CurrencyCanvas : public eng::Component {
 public:
  eng::Text* uiText = nullptr;
  CurrencyType currencyType = CurrencyType::Coin;
  bool isAnim = true;
  int curAmount = 0;

  // A coin or star badge (icon and number) under parent, anchored at anchor.
  static CurrencyCanvas* Create(eng::Transform* parent, CurrencyType type, eng::Vec2 anchor, eng::Vec2 position);
  // The coin label opens the shop; there is no shop yet.
  void OnClickEvent() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
  void StopListening();
  void UpdateAmountText(bool isStart);
  void Redraw();
  CountChangeEvent* Event() const;
  CountChangeEvent* listened_ = nullptr;
  CountChangeEvent::Token token_ = 0;
  eng::Tween tween_;
};
