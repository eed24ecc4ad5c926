/*
 * Works on the stored balances directly: a change is saved first and its event raised afterwards,
 * so a handler that reads the balance finds the new value. Add and Reduce share Operate, which
 * turns the amount into a signed delta, saturates the sum and goes through the setters. The
 * analytics hooks run last, after storage and subscribers.
 */
#include "game/meta/CurrencyManager.h"

#include <algorithm>
#include <climits>
#include <memory>

#include "game/framework/storage/CPlayerPrefs.h"

namespace {

std::unique_ptr<CurrencyManager>& Slot() {
  static std::unique_ptr<CurrencyManager> instance;
  return instance;
}

// Summed as long long and then clamped: 2147483600 plus 100 gives 2147483647 rather than a
// negative balance.
int SaturatedSum(int a, long long b) {
  return static_cast<int>(std::clamp(static_cast<long long>(a) + b, static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}

int Stored(const std::string& key, int absent) { return CPlayerPrefs::GetInt(key, absent); }

void Store(const std::string& key, int value) {
  CPlayerPrefs::SetInt(key, value);
  CPlayerPrefs::Save();
}

}  // namespace

CurrencyManager& CurrencyManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new CurrencyManager());
  return *slot;
}

void CurrencyManager::ResetInstance() { Slot().reset(); }

int CurrencyManager::Coins() const { return Stored(kCoinsKey, kStartCoins); }

void CurrencyManager::SetCoins(int value) {
  Store(kCoinsKey, value);
  EvtMoneyChange.Raise(value);
}

int CurrencyManager::Star() const { return Stored(kStarKey, kStartStars); }

void CurrencyManager::SetStar(int value) {
  Store(kStarKey, value);
  EvtStarChange.Raise(value);
}

int CurrencyManager::GetCurrencyBalanceByType(CurrencyType type) const {
  switch (type) {
    case CurrencyType::Coin: return Coins();
    case CurrencyType::Star: return Star();
    default: return 0;
  }
}

void CurrencyManager::Add(CurrencyType type, int val, VirtualEarnOrigin origin) {
  Operate(type, val, true);
  // The hook gets the requested amount, even when the stored sum was cut at the int limit.
  if (type == CurrencyType::Coin && onEarn) onEarn(origin, type, val);
}

void CurrencyManager::Reduce(CurrencyType type, int val, const std::string& sendPath) {
  Operate(type, val, false);
  if (type == CurrencyType::Coin && onSpend) onSpend(sendPath, type, val);
}

void CurrencyManager::Operate(CurrencyType type, int val, bool isAdd) {
  // Widened before negating, because -INT_MIN does not fit in an int.
  long long delta = isAdd ? static_cast<long long>(val) : -static_cast<long long>(val);
  if (type == CurrencyType::Star) SetStar(SaturatedSum(Star(), delta));
  else if (type == CurrencyType::Coin) SetCoins(SaturatedSum(Coins(), delta));
}

int CurrencyManager::PropByID(int id) const { return Stored(PropKey(id), kStartPropCount); }

void CurrencyManager::ReducePropByID(int id, int val, bool isAdd) {
  long long delta = isAdd ? static_cast<long long>(val) : -static_cast<long long>(val);
  // A stock of 3 less 5 gives -2 and is stored as 0; the event carries this count but not the
  // prop's id.
  int count = std::max(0, SaturatedSum(PropByID(id), delta));
  Store(PropKey(id), count);
  EvtHintsChange.Raise(count);
}
