#pragma once

enum class AdViewIDType : int { AddBall = 1, Interstitial = 2, Revive = 3, FreeCoins = 4 };

// Rewarded videos. None can be shown yet; preloading does nothing.
class AppRewardAd {
 public:
  static void LoadAd(AdViewIDType) {}
  static bool IsReady(AdViewIDType) { return false; }
};
