#include "game/ui/dialogs/VideoOfferButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/dialogs/GameDialogSounds.h"

VideoOfferButton* VideoOfferButton::Attach(eng::Button* button, AdViewIDType view, std::function<void()> onRewarded,
                                           eng::GameObject* shown) {
  if (!button) return nullptr;
  auto* offer = button->gameObject()->AddComponent<VideoOfferButton>();
  offer->view = view;
  offer->onRewarded = std::move(onRewarded);
  offer->offer = shown ? shown : button->gameObject();
  BindButton(button, offer, &VideoOfferButton::OnClick);
  // Hidden, the offer runs no updates: readiness comes to it instead.
  eng::Weak<VideoOfferButton> weak(offer);
  offer->listener_ = AppRewardAd::AddReadinessListener([weak](AdViewIDType v) {
    if (VideoOfferButton* o = weak.get(); o && o->view == v) o->Refresh();
  });
  offer->Refresh();
  return offer;
}

void VideoOfferButton::Refresh() {
  eng::GameObject* go = offer ? offer : gameObject();
  const bool ready = AppRewardAd::IsReady(view);
  if (go->activeSelf() != ready) go->SetActive(ready);
}

void VideoOfferButton::OnClick() {
  GameDialogSounds::Button();
  eng::Weak<VideoOfferButton> weak(this);
  // The reward may arrive after the dialog has gone; it is paid only while the button exists.
  if (!AppRewardAd::Show(view, [weak] {
        if (VideoOfferButton* o = weak.get(); o && o->onRewarded) o->onRewarded();
      }))
    Refresh();  // the video went away between showing the button and the tap
}

void VideoOfferButton::OnDestroy() {
  if (listener_) AppRewardAd::RemoveReadinessListener(listener_);
  listener_ = 0;
}
