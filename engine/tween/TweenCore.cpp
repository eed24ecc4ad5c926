/*
 * Turns a time into rendered values and callbacks for one tween or a whole sequence. Goto takes
 * off the delay, splits the rest into a loop number and a time within that loop, and plays out the
 * loops passed since the last call. Render eases that time and hands it to apply or, for a
 * sequence, to the children's own Goto. A callback may kill the tween, so killed is tested before
 * the core is used again.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Frame times add up in float; a tween that is within this of its end has reached it.
constexpr double kEps = 1e-6;
}  // namespace

// Its own token decides first. A sequence without one is alive while one targeted child is, and
// also when no child is targeted at all; a plain tween without a token is always alive.
bool TweenCore::TargetAlive() const {
  if (life) return life->alive;
  if (!isSequence) return true;
  bool targeted = false;
  for (const Child& c : children) {
    if (!c.core->HasTargets()) continue;
    targeted = true;
    if (c.core->TargetAlive()) return true;
  }
  return !targeted;
}

bool TweenCore::HasTargets() const {
  if (life) return true;
  for (const Child& c : children)
    if (c.core->HasTargets()) return true;
  return false;
}

void TweenCore::AddChild(std::shared_ptr<TweenCore> child, double at) {
  child->parent = this;
  // The child's span is measured now, so a delay or loop count set on it later does not lengthen
  // the sequence.
  double end = at + child->Span();
  // Kept ordered by start time: forward passes render earlier children first, so a later child
  // touching the same property has the last word.
  auto it = std::upper_bound(children.begin(), children.end(), at,
                             [](double a, const Child& c) { return a < c.start; });
  children.insert(it, Child{std::move(child), at});
  duration = std::max(duration, end);
}

void TweenCore::Goto(double pos, bool fire) {
  if (killed) return;
  const double t = pos - delay;
  if (t < 0) {
    if (started && !atStart) ApplyStart();
    completedLoops = 0;
    complete = false;
    return;
  }
  if (!started) {
    started = true;
    // Runs once in the tween's life: later loops and rewinds reuse the start values captured here.
    if (setup) setup();
    if (fire && onStart) {
      onStart();
      if (killed) return;
    }
  }
  atStart = false;
  const int total = loops < 0 ? -1 : std::max(1, loops);
  int loop;
  double within;
  bool done = false;
  // Too short to divide by: a finite tween is done at once, a forever-looping one shows its end
  // value and never finishes.
  if (duration <= kEps) {
    loop = total < 0 ? 0 : total - 1;
    within = duration;
    done = total >= 0;
  } else if (total >= 0 && t >= duration * total - kEps) {
    loop = total - 1;
    within = duration;
    done = true;
  } else {
    // With delay 0.5, duration 1 and 3 loops, pos 2.2 gives t = 1.7, so loop 1 and within 0.7. The
    // cap keeps the cast inside int's range.
    double n = std::floor(t / duration);
    loop = n > 1e9 ? 1000000000 : static_cast<int>(n);
    within = std::max(0.0, t - loop * duration);
  }
  if (loop < completedLoops) completedLoops = loop;  // rendered backwards (a yoyo parent)
  if (!done) complete = false;
  if (done && complete) {
    // Already finished: parents only ask again when jumping; the end values stand.
    return;
  }

  while (completedLoops < loop) {
    Render(completedLoops, duration, fire);
    if (killed) return;
    ++completedLoops;
    if (fire && onStepComplete) {
      onStepComplete();
      if (killed) return;
    }
    if (isSequence && loopType == LoopType::Restart) {
      // Last child first, so the earliest one sets a shared property last: with moves 0 to 1 and
      // then 1 to 2, the value ends on 0.
      for (size_t i = children.size(); i-- > 0;) {
        auto c = children[i].core;
        if (!c->killed && c->started && c->TargetAlive()) c->ApplyStart();
      }
    }
  }

  Render(loop, within, fire);
  if (killed) return;
  if (fire && onUpdate) {
    onUpdate();
    if (killed) return;
  }
  if (done) {
    complete = true;
    completedLoops = total;
    if (fire && onStepComplete) {
      onStepComplete();
      if (killed) return;
    }
    if (fire && onComplete) onComplete();
  }
}

void TweenCore::Render(int loop, double within, bool fire) {
  double p = duration > kEps ? within / duration : 1.0;
  const bool backward = loopType == LoopType::Yoyo && (loop % 2 == 1);
  // Mirrored before easing, so the way back retraces the same curve: 0.25 into a backward loop
  // shows progress 0.75.
  if (backward) p = 1 - p;
  const float e = EaseValue(ease, static_cast<float>(p), overshoot, period);
  if (isSequence)
    RenderChildren(std::clamp(static_cast<double>(e), 0.0, 1.0) * duration, !backward, fire && !backward);
  else if (apply)
    apply(e);
}

void TweenCore::RenderChildren(double s, bool forward, bool fire) {
  auto visit = [&](size_t i) {
    // Copies: a callback may add children to this sequence.
    std::shared_ptr<TweenCore> c = children[i].core;
    const double local = s - children[i].start;
    if (c->killed) return;
    if (!c->TargetAlive()) {
      c->killed = true;  // its object is gone: drop it without calling into it
      return;
    }
    // A child whose turn has not come is left alone; one already started still gets the negative
    // time, which makes Goto put it back at its start.
    if (local < 0 && !c->started) return;
    if (forward && c->complete && local >= c->Span() - kEps) return;
    c->Goto(local, fire);
  };
  if (forward) {
    for (size_t i = 0; i < children.size() && !killed; ++i) visit(i);
  } else {
    for (size_t i = children.size(); i-- > 0 && !killed;) visit(i);
  }
}

void TweenCore::ApplyStart() {
  if (isSequence) {
    for (size_t i = children.size(); i-- > 0;) {
      auto c = children[i].core;
      // A child that never started has no captured start values to return to.
      if (c->killed || !c->started) continue;
      if (!c->TargetAlive()) {
        c->killed = true;
        continue;
      }
      c->ApplyStart();
    }
  } else if (apply) {
    apply(EaseValue(ease, 0, overshoot, period));
  }
  completedLoops = 0;
  complete = false;
  atStart = true;
}

void TweenCore::ReleaseCallbacks() {
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  setup = nullptr;
  apply = nullptr;
  for (auto& c : children) {
    c.core->killed = true;  // a sequence's tweens end with it
    c.core->ReleaseCallbacks();
  }
  children.clear();
}

}  // namespace eng
