/*
 * Passes a revive offer to the installed answer, or settles one by payment: with 80 coins
 * PayWithCoins takes the price and then accepts, with 79 it declines and leaves the wallet
 * untouched.
 */
#include "game/flow/ReviveOffer.h"

#include "game/meta/CurrencyManager.h"

void ReviveOffer::Make(int reviveTimes, std::function<void()> accept, std::function<void()> decline) {
  Offer offer{reviveTimes, std::move(accept), std::move(decline)};
  if (answer) {
    answer(offer);
    return;
  }
  if (offer.decline) offer.decline();
}

void ReviveOffer::PayWithCoins(const Offer& offer) {
  CurrencyManager& wallet = CurrencyManager::Instance();
  if (wallet.Coins() < kCoinPrice) {
    if (offer.decline) offer.decline();
    return;
  }
  wallet.Reduce(CurrencyType::Coin, kCoinPrice, "revive");
  if (offer.accept) offer.accept();
}
