#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/ui/anim/FramePlayer.h"
#include "game/ui/anim/ImageLook.h"

// FrameAnimation's twin for a UI image.
class ImageFrame : public eng::Component, public FramePlayer<ImageLook, eng::Image> {
 public:
  eng::Sequence Play(std::optional<float> duration = {}, std::optional<int> passes = {}) {
    return FramePlayer::Play(this, duration, passes);
  }
  void UnPause() { FramePlayer::UnPause(this); }

 protected:
  void Awake() override {
    if (!image) image = GetComponent<eng::Image>();
  }
  void OnEnable() override {
    if (playOnAwake) Play();
  }
  void OnDisable() override { Kill(); }
  void OnDestroy() override { Kill(); }
};
