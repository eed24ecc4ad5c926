#pragma once
#include <functional>

// The offer made when a game is lost and may still be revived: accept revives through the board,
// decline leads to the final end. The revive dialog answers offers once it exists; until then (and
// whenever no answer is installed) every offer is declined at once.
class ReviveOffer {
 public:
  // Coins a revive costs when paid from the wallet.
  static constexpr int kCoinPrice = 80;

  struct Offer {
    int reviveTimes = 0;  // revives already used in this game
    std::function<void()> accept;
    std::function<void()> decline;
  };
  using Answer = std::function<void(const Offer&)>;

  // Who answers the offers; an empty answer declines them.
  static inline Answer answer;

  static void Make(int reviveTimes, std::function<void()> accept, std::function<void()> decline);
  // Accepts when the wallet holds the coin price (and takes it), else declines.
  static void PayWithCoins(const Offer& offer);
};
