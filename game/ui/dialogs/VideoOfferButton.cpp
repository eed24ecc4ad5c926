#include "game/ui/dialogs/VideoOfferButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/dialog/TipsDialog.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/dialogs/GameDialogSounds.h"

VideoOfferButton* VideoOfferButton::Attach(eng::Button* button, AdViewIDType view, std::function<void()> onRewarded) {
  if (!button) return nullptr;
  auto* offer = button->gameObject()->AddComponent<VideoOfferButton>();
  offer->view = view;
  offer->onRewarded = std::move(onRewarded);
  BindButton(button, offer, &VideoOfferButton::OnClick);
  return offer;
}

void VideoOfferButton::OnClick() {
  GameDialogSounds::Button();
  // No advert network is wired in: the player hears why nothing plays instead of a silent button.
  TipsDialog::ShowDialog(kUnavailableTip);
}
