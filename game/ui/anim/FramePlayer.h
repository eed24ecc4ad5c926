#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/tween/Sequence.h"

// The frame sequence shared by FrameAnimation (a sprite) and ImageFrame (a UI image): every frame
// waits its frame time and then shows, each pass ends with the loop listeners and loopInterval, and
// the passes repeat `loops` times (-1: forever). Look is the frame type, Target what shows it (found
// on the object when not set). Plays by itself when enabled with playOnAwake; disabling or destroying
// it ends the sequence.
template <class Look, class Target>
class FramePlayer : public eng::Component {
 public:
  using Frames = std::vector<Look>;

  Target* image = nullptr;
  std::shared_ptr<Frames> sprites = std::make_shared<Frames>();
  float fps = 12;
  int loops = -1;
  float loopInterval = 0;
  bool playOnAwake = true;
  eng::Sequence mainTween;

  // Invoked at the end of every pass. Returns an id for RemoveLoopListener.
  int AddLoopListener(std::function<void()> callback) {
    listeners_->push_back({++nextId_, std::move(callback)});
    return nextId_;
  }
  void RemoveLoopListener(int id) {
    auto& l = *listeners_;
    for (auto it = l.begin(); it != l.end(); ++it)
      if (it->first == id) {
        l.erase(it);
        return;
      }
  }

  eng::Sequence Play(std::optional<float> duration = {}, std::optional<int> passes = {}) {
    Kill();
    const float frameTime = duration ? *duration : (fps > 0 ? 1.0f / fps : 0.0f);
    mainTween = eng::Sequence::Create();
    std::shared_ptr<Frames> frames = sprites;
    eng::Weak<eng::Component> host(this);
    Target* shown = image;
    for (std::size_t i = 0; i < frames->size(); ++i) {
      mainTween.AppendInterval(frameTime);
      mainTween.AppendCallback([frames, i, host, shown] {
        if (host.get() && shown && i < frames->size()) (*frames)[i].ApplyTo(*shown);
      });
    }
    auto listeners = listeners_;
    mainTween.AppendCallback([listeners] {
      auto copy = *listeners;  // a listener may remove itself
      for (auto& [id, fn] : copy)
        if (fn) fn();
    });
    mainTween.AppendInterval(loopInterval);
    mainTween.SetLoops(passes ? *passes : loops);
    mainTween.SetTarget(this);
    return mainTween;
  }

  void ChangeSpeed(float value) { mainTween.SetTimeScale(value); }
  void ResetSpeed() { mainTween.SetTimeScale(1); }
  void ChangeSprite(int index) {
    if (image && index >= 0 && index < static_cast<int>(sprites->size())) (*sprites)[index].ApplyTo(*image);
  }
  // A copy of the frames: later changes to `frames` are not seen.
  void ChangeSprite(const Frames& frames) { sprites = std::make_shared<Frames>(frames); }
  // The given frames themselves, shared with whoever else holds them.
  void ChangeAsset(std::shared_ptr<Frames> frames) {
    if (frames) sprites = std::move(frames);
  }
  void Pause() {
    if (mainTween.IsActive()) mainTween.Pause();
  }
  // Goes on from the frame where it was paused; a finished, killed or never started animation plays
  // again from its first frame with the defaults.
  void UnPause() {
    if (mainTween.IsActive()) {
      mainTween.Play();
      return;
    }
    Play();
  }
  void Kill() {
    if (mainTween.IsActive()) mainTween.Kill();
    mainTween.reset();
  }
  void Reset() { ChangeSprite(0); }

 protected:
  void Awake() override {
    if (!image) image = this->template GetComponent<Target>();
  }
  void OnEnable() override {
    if (playOnAwake) Play();
  }
  void OnDisable() override { Kill(); }
  void OnDestroy() override { Kill(); }

 private:
  using Listeners = std::vector<std::pair<int, std::function<void()>>>;
  std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
  int nextId_ = 0;
};
