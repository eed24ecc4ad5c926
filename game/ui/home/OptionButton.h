#pragma once
#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "game/ui/home/OptionType.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Transform;
}  // namespace eng

// An on/off switch of the settings: music or sound effects. It shows the stored option when it
// starts and flips it on a click: the option is stored at once, music is muted or unmuted at once.
class OptionButton : public eng::Component {
 public:
  eng::Image* bg = nullptr;         // the track
  eng::Color bgSprite[2] = {};      // the track's colour: [0] on, [1] off
  eng::GameObject* onImg = nullptr;   // shown while on
  eng::GameObject* offImg = nullptr;  // shown while off
  OptionType optionType = OptionType::Music;
  eng::Button* button = nullptr;    // found on this object when the switch starts

  // A switch of the given kind under parent, at `position` from the parent's middle.
  static OptionButton* Build(eng::Transform* parent, OptionType type, eng::Vec2 position);

  // Shows the option; unless isInit, flips it first.
  void ChangeState(bool isInit);
  void OnButtonClick();
  bool IsOn() const;

 protected:
  // The button dies with the switch, and its handler with it.
  void Start() override;
};
