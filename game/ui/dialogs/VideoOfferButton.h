#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "game/meta/AppRewardAd.h"

namespace eng {
class Button;
}

// The "watch a video" button of a dialog: shown only while a video of its placement is ready, and
// shown again as soon as the advert service says one is. onRewarded is what the dialog does once a
// video has been watched to the end.
class VideoOfferButton : public eng::Component {
 public:
  AdViewIDType view = AdViewIDType::Revive;
  std::function<void()> onRewarded;
  eng::GameObject* offer = nullptr;  // what is shown or hidden: the button, or a holder around it

  static VideoOfferButton* Attach(eng::Button* button, AdViewIDType view, std::function<void()> onRewarded,
                                  eng::GameObject* offer = nullptr);
  void OnClick();
  // Shows or hides the button as a video is ready or not.
  void Refresh();

 protected:
  void OnDestroy() override;

 private:
  int listener_ = 0;
};
