#pragma once
#include "engine/core/Component.h"

namespace eng {
class Text;
}
class Character;
class VideoOfferButton;

// The HUD's "+10 balls" offer: a button that plays a rewarded video and then gives the cannon ten
// more balls. It shows only while a video is ready, and once watched it stays away until the next
// game.
class GameAdFreeBall : public eng::Component {
 public:
  static constexpr int adRewardBall = 10;

  eng::Text* rewardBallText = nullptr;
  VideoOfferButton* adRewardButton = nullptr;
  Character* character = nullptr;

  static GameAdFreeBall* Create(eng::Transform* parent, Character* character);
  void OnVideoRewarded();
  // A new game: offered again (when a video is ready).
  void Reset();
  bool Offered() const;
};
