#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/tween/Ease.h"

namespace eng {

class TweenManager;

enum class LoopType { Restart, Yoyo };

// State of one tween or sequence, shared by the manager and the handles the game keeps. Handles are
// thin; all behaviour lives here so a handle outliving its tween stays harmless.
struct TweenCore {
  // One loop, without the delay. A sequence's duration is the end of its last child.
  double duration = 0;
  double delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  float period = 0;
  bool unscaled = false;
  bool relative = false;  // end values are offsets from the start values
  float timeScale = 1;

  // Kill and Complete by target match either key; the life token kills the tween silently once the
  // target is gone.
  const void* target = nullptr;
  const void* targetObject = nullptr;
  LifeToken life;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // Tweener: setup captures the start values when the tween first starts (after its delay); apply
  // receives the eased progress (0 start, 1 end; curves may swing past).
  std::function<void()> setup;
  std::function<void(float)> apply;

  // Sequence.
  struct Child {
    std::shared_ptr<TweenCore> core;
    double start;
  };
  bool isSequence = false;
  std::vector<Child> children;
  double lastStart = 0;  // where Join puts the next tween

  // Progress.
  double position = 0;  // time since the tween began, delay included
  int completedLoops = 0;
  uint64_t bornFrame = 0;
  TweenCore* parent = nullptr;  // the sequence holding this tween

  // The manager's bookkeeping: set while the tween is on its list, with the order it was added in
  // and the keys it is found under (its target and target object when it was last indexed).
  TweenManager* manager = nullptr;
  uint64_t order = 0;
  const void* indexedKeys[2] = {nullptr, nullptr};
  bool started = false;
  bool complete = false;
  bool killed = false;
  bool paused = false;
  bool atStart = false;  // already put back at its start values (no need to apply them again)

  // False once the target is destroyed. A sequence without a target of its own lives while any of
  // its targeted tweens does: with all of them gone, its callbacks would only reach dead objects.
  bool TargetAlive() const;
  bool HasTargets() const;  // this tween or one inside it has a target
  // Delay plus all loops; a forever-looping tween counts one loop.
  double Span() const { return delay + duration * (loops < 0 ? 1 : std::max(1, loops)); }
  void AddChild(std::shared_ptr<TweenCore> child, double at);

  // Renders the tween at `pos` (delay included). Callbacks fire only when `fire`; values are applied
  // either way. Stops as soon as a callback kills the tween.
  void Goto(double pos, bool fire);
  // Puts the tween back at its start values, without callbacks (a sequence restarting its loop).
  void ApplyStart();
  // Drops callbacks and children so captured state (often the handle itself) is released.
  void ReleaseCallbacks();

 private:
  void Render(int loop, double within, bool fire);
  void RenderChildren(double s, bool forward, bool fire);
};

}  // namespace eng
