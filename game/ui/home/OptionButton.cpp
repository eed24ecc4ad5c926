/*
 * Builds a settings switch from rounded shapes and two words, and keeps its look, the stored
 * option and the audio service in step. Build assembles the parts; Start then shows the stored
 * state through ChangeState and hooks up the click. A click comes back through OnButtonClick to
 * the same ChangeState, which flips the option first and derives the muting and the drawing from
 * it. The switch holds no on/off flag of its own: GameOptions is what it reads each time.
 */
#include "game/ui/home/OptionButton.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/meta/GameOptions.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

namespace {
constexpr eng::Vec2 kTrack{112, 52};
constexpr float kKnob = 42;

// Null when no engine is current; callers test the result, so the switch still stores and shows
// its option without sound.
eng::Audio* AudioService() {
  eng::Engine* e = eng::Engine::Current();
  return e ? e->Get<eng::Audio>() : nullptr;
}

// One side of the switch: the knob at its end and the word on the other half.
eng::GameObject* Side(eng::Transform* track, const char* name, bool on) {
  RectTransform* side = UiBuild::Node(name, track, RectTransform());
  side->Stretch();
  // Half the free run less a margin of 5: (112 - 42) / 2 - 5 = 30, so the knob covers 9 to 51 of a
  // half-track of 56. The word "ON", in a box 60 wide around -22, ends at 8, just short of the
  // knob.
  const float knobX = (kTrack.x - kKnob) * 0.5f - 5;
  auto* knob = UiBuild::Node("Knob", side->transform(), RectTransform({0.5f, 0.5f}, {kKnob, kKnob}, {on ? knobX : -knobX, 0}))
                   ->gameObject()
                   ->AddComponent<eng::Image>(Palette::SwitchKnob, kKnob * 0.5f);
  knob->raycastTarget = false;
  auto* word = UiBuild::Node("Word", side->transform(), RectTransform({0.5f, 0.5f}, {60, 40}, {on ? -22.f : 22.f, 0}))
                   ->gameObject()
                   ->AddComponent<eng::Text>(on ? "ON" : "OFF", 20, on ? Palette::Text : Palette::TextDim, true);
  (void)word;
  return side->gameObject();
}
}  // namespace

OptionButton* OptionButton::Build(eng::Transform* parent, OptionType type, eng::Vec2 position) {
  RectTransform* rt = UiBuild::Node(type == OptionType::Music ? "MusicSwitch" : "SoundSwitch", parent,
                                    RectTransform({0.5f, 0.5f}, kTrack, position));
  auto* option = rt->gameObject()->AddComponent<OptionButton>();
  option->optionType = type;
  option->bg = rt->gameObject()->AddComponent<eng::Image>(Palette::SwitchOn, kTrack.y * 0.5f);
  option->bg->borderWidth = 2;
  option->bg->borderColor = Palette::PanelBorder;
  option->bgSprite[0] = Palette::SwitchOn;
  option->bgSprite[1] = Palette::SwitchOff;
  rt->gameObject()->AddComponent<eng::Button>()->pressedScale = 0.95f;
  option->onImg = Side(rt->transform(), "On", true);
  option->offImg = Side(rt->transform(), "Off", false);
  return option;
}

bool OptionButton::IsOn() const {
  const GameOptions& o = GameOptions::Instance();
  return optionType == OptionType::Music ? o.IsMusicOn() : o.IsSoundEffectsOn();
}

void OptionButton::ChangeState(bool isInit) {
  GameOptions& options = GameOptions::Instance();
  if (optionType == OptionType::Music) {
    // The flip comes before the mute, which reads the new value: a click while music is on stores
    // false, then mutes. With isInit nothing is stored, only applied.
    if (!isInit) options.SetIsMusicOn(!options.IsMusicOn());
    if (eng::Audio* audio = AudioService()) audio->SetMusicMuted(!options.IsMusicOn());
  } else {
    if (!isInit) options.SetIsSoundEffectsOn(!options.IsSoundEffectsOn());
    if (eng::Audio* audio = AudioService()) audio->SetSoundsMuted(!options.IsSoundEffectsOn());
  }
  const bool on = IsOn();
  if (onImg) onImg->SetActive(on);
  if (offImg) offImg->SetActive(!on);
  if (bg) bg->color = bgSprite[on ? 0 : 1];
}

void OptionButton::OnButtonClick() { ChangeState(false); }

void OptionButton::Start() {
  ChangeState(true);
  button = GetComponent<eng::Button>();
  if (button) {
    OptionButton* self = this;
    button->onClick = [self] { self->OnButtonClick(); };
  }
}
