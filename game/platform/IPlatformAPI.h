#pragma once
#include <string>

// The single gateway to the native side (ads, billing, analytics, store pages). Grows with the
// services that need it; every call must be safe when the native side is absent.
class IPlatformAPI {
 public:
  virtual ~IPlatformAPI() = default;
  virtual void Init() = 0;
  // Name of the bridge, for logs.
  virtual std::string Name() const = 0;
  // Takes the banner advert off the screen, as a dialog opens over the game.
  virtual void HideBanner() {}
  // The settings' links: share the game, write to us, rate the game on its store page.
  virtual void ShareGame() {}
  virtual void ContactUs() {}
  virtual void RateUs() {}
};
