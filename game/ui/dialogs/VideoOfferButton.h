#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "game/meta/AppRewardAd.h"

namespace eng {
class Button;
}

// The "watch a video" button of a dialog. Videos cannot be shown yet, so a press says so with a
// short tip; onRewarded is what the dialog does once a video has been watched to the end.
class VideoOfferButton : public eng::Component {
 public:
  static constexpr const char* kUnavailableTip = "Videos are not available yet";

  AdViewIDType view = AdViewIDType::Revive;
  std::function<void()> onRewarded;

  static VideoOfferButton* Attach(eng::Button* button, AdViewIDType view, std::function<void()> onRewarded);
  void OnClick();
};
