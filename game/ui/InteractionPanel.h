#pragma once
#include "engine/core/Component.h"

namespace eng {
class Image;
}
class AppEvent;

// An invisible full-screen blocker: while the game freezes the player's input (an ending game, a
// running effect), presses land on it and never reach the cannon.
class InteractionPanel : public eng::Component {
 public:
  eng::Image* interactionPanel = nullptr;

  static InteractionPanel* Create(eng::Transform* parent);
  bool blocking() const;
  void OnSwitch(AppEvent& evt);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
