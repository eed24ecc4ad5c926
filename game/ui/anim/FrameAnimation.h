#pragma once
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/anim/FramePlayer.h"
#include "game/ui/anim/SpriteLook.h"

// Plays drawn frames on a sprite, fps frames a second (see FramePlayer). Plays by itself when
// enabled with playOnAwake; disabling or destroying it ends the sequence.
class FrameAnimation : public eng::Component, public FramePlayer<SpriteLook, eng::SpriteRenderer> {
 public:
  eng::Sequence Play(std::optional<float> duration = {}, std::optional<int> passes = {}) {
    return FramePlayer::Play(this, duration, passes);
  }
  void UnPause() { FramePlayer::UnPause(this); }

 protected:
  void Awake() override {
    if (!image) image = GetComponent<eng::SpriteRenderer>();
  }
  void OnEnable() override {
    if (playOnAwake) Play();
  }
  void OnDisable() override { Kill(); }
  void OnDestroy() override { Kill(); }
};
