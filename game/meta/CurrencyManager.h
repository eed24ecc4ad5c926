#pragma once
#include <functional>
#include <string>

#include "game/meta/CountChangeEvent.h"
#include "game/meta/CurrencyType.h"
#include "game/meta/VirtualEarnOrigin.h"

// Coins, stars and prop stocks. Holds no balances itself: every read goes to the engine's preferences
// and every change is saved at once, so a balance survives a crash right after it changed.
// Spending is never refused here; callers compare Coins() with the price first.
class CurrencyManager {
 public:
  using CountChangeHandler = CountChangeEvent::Handler;
  // Analytics hooks: (origin, type, amount) for coin gains, (what it was spent on, type, amount) for
  // coin spending. Empty until analytics installs them.
  using EarnReport = std::function<void(VirtualEarnOrigin, CurrencyType, int)>;
  using SpendReport = std::function<void(const std::string&, CurrencyType, int)>;

  static constexpr const char* kCoinsKey = "Coins";
  static constexpr const char* kStarKey = "Star";
  static constexpr const char* kPropKeyPrefix = "PlayerProp_";
  static constexpr int kStartCoins = 100;
  static constexpr int kStartStars = 0;
  static constexpr int kStartPropCount = 3;

  static CurrencyManager& Instance();
  // Drops the instance with its subscribers (tests, a full reset); balances stay in storage.
  static void ResetInstance();

  int Coins() const;
  void SetCoins(int value);
  int Star() const;
  void SetStar(int value);
  // Coin and Star balances; 0 for any other type.
  int GetCurrencyBalanceByType(CurrencyType type) const;

  // Adds to the coin or star balance (props change nothing here); a coin gain is reported to analytics.
  // Sums stop at the ends of the int range instead of wrapping.
  void Add(CurrencyType type, int val, VirtualEarnOrigin origin);
  void Reduce(CurrencyType type, int val, const std::string& sendPath);

  // Stock of prop `id`; 3 for a prop never touched.
  int PropByID(int id) const;
  // Adds (isAdd) or takes `val` from the stock, never below 0; raises EvtHintsChange with the new count.
  void ReducePropByID(int id, int val, bool isAdd);
  static std::string PropKey(int id) { return kPropKeyPrefix + std::to_string(id); }

  CountChangeEvent EvtMoneyChange;
  CountChangeEvent EvtStarChange;
  CountChangeEvent EvtHintsChange;
  EarnReport onEarn;
  SpendReport onSpend;

 private:
  CurrencyManager() = default;
  void Operate(CurrencyType type, int val, bool isAdd);
};
