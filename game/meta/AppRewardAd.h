#pragma once
#include <functional>
#include <vector>

enum class AdViewIDType : int { AddBall = 1, Interstitial = 2, Revive = 3, FreeCoins = 4 };

// Rewarded videos, one placement per AdViewIDType. The game asks only whether a video is ready and
// to play one; an advert service plugs in through `service` and tells the buttons when readiness
// changes. Without a service no video is ever ready, so nothing offers one.
class AppRewardAd {
 public:
  struct Service {
    std::function<bool(AdViewIDType)> isReady;
    // Plays a ready video; onRewarded runs once it has been watched to the end, and never otherwise.
    std::function<void(AdViewIDType, std::function<void()> onRewarded)> show;
    std::function<void(AdViewIDType)> load;
  };
  static inline Service service;

  static bool IsReady(AdViewIDType view) { return service.isReady && service.isReady(view); }
  // False when no video is ready: nothing is played and onRewarded never runs.
  static bool Show(AdViewIDType view, std::function<void()> onRewarded);
  static void LoadAd(AdViewIDType view) {
    if (service.load) service.load(view);
  }

  // Buttons offering a video listen here; the service calls ReadinessChanged when a placement's
  // video becomes ready or stops being ready.
  using Listener = std::function<void(AdViewIDType)>;
  static int AddReadinessListener(Listener listener);
  static void RemoveReadinessListener(int id);
  static void ReadinessChanged(AdViewIDType view);

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  static inline std::vector<Entry> listeners_;
  static inline int nextId_ = 1;
};
