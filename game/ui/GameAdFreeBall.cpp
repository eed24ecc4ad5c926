/*
 * Offers extra balls for a rewarded video, once a game. The holder's active flag records whether
 * the offer is still open: the reward closes it and Reset opens it again. The button inside is
 * switched separately, so an offer counts as visible only when both are on.
 */
#include "game/ui/GameAdFreeBall.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cannon/Character.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"
#include "game/ui/dialogs/VideoOfferButton.h"

using eng::RectTransform;

GameAdFreeBall* GameAdFreeBall::Create(eng::Transform* parent, Character* character) {
  // The holder goes once the video is watched; the button inside comes and goes with the video.
  RectTransform* root = UiBuild::Node("FreeBall", parent, RectTransform({0, 0.5f}, {150, 56}, {96, 0}));
  auto* offer = root->gameObject()->AddComponent<GameAdFreeBall>();
  offer->character = character;
  eng::Button* button =
      UiBuild::Button(root->transform(), "+10", {0.5f, 0.5f}, {150, 56}, {0, 0}, Palette::ButtonPrimary, 26);
  offer->rewardBallText = button->gameObject()->GetComponentInChildren<eng::Text>();
  // Without a text child the button keeps the plain label it was built with.
  if (offer->rewardBallText) {
    std::string label = "\u25B6 +";
    label += std::to_string(adRewardBall);
    offer->rewardBallText->text = label;
    offer->rewardBallText->bold = true;
    offer->rewardBallText->outline = true;
  }
  // The reward may come after the HUD is destroyed; the weak handle then turns the callback into
  // nothing.
  eng::Weak<GameAdFreeBall> self(offer);
  offer->adRewardButton = VideoOfferButton::Attach(button, AdViewIDType::AddBall, [self] {
    if (GameAdFreeBall* o = self.get()) o->OnVideoRewarded();
  });
  return offer;
}

void GameAdFreeBall::OnVideoRewarded() {
  if (!gameObject()->activeSelf()) return;  // once a game
  // The character given at creation comes first, then the global one. With neither, no balls are
  // added but the offer still closes.
  Character* cannon = character ? character : Character::Instance();
  if (cannon) cannon->AddBallToOffline(adRewardBall, true);
  gameObject()->SetActive(false);
}

void GameAdFreeBall::Reset() {
  gameObject()->SetActive(true);
  // Done after the holder is active again, so the button's state is brought up to date for the new
  // game.
  if (adRewardButton) adRewardButton->Refresh();
}

bool GameAdFreeBall::Offered() const {
  return gameObject()->activeInHierarchy() && adRewardButton && adRewardButton->gameObject()->activeSelf();
}
