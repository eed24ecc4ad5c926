/*
 * Builds a timeline by adding child cores to the sequence's own TweenCore. Append places a child
 * at core_->duration and Join at core_->lastStart, which each placement moves. A refused call
 * changes nothing and still returns the sequence, so a chain of calls goes on.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace eng {

Sequence Sequence::Create() {
  auto core = std::make_shared<TweenCore>();
  core->isSequence = true;
  core->ease = Ease::Linear;
  Sequence s;
  s.core_ = Engine::Service<TweenManager>().Add(core).core();
  return s;
}

bool Sequence::Adopt(const Tween& t) {
  const auto& c = t.core();
  // A tween that has a parent or has started is refused, and the last test keeps a sequence from
  // becoming its own child.
  if (!editable() || !c || c->killed || c->parent || c->started || c.get() == core_.get()) return false;
  return true;
}

void Sequence::Place(std::shared_ptr<TweenCore> child, double at) {
  core_->lastStart = at;
  core_->AddChild(std::move(child), at);
}

Sequence& Sequence::Append(const Tween& t) {
  if (Adopt(t)) Place(t.core(), core_->duration);
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  if (Adopt(t)) Place(t.core(), core_->lastStart);
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& t) {
  if (Adopt(t)) Place(t.core(), std::max(0.0f, at));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (editable()) {
    // An interval counts as the last thing added: with duration at 1, an interval of 2 puts a
    // following Join at 1 and a following Append at 3.
    core_->lastStart = core_->duration;
    core_->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (editable()) PlaceCallback(core_->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (editable()) PlaceCallback(std::max(0.0f, at), std::move(fn));
  return *this;
}

void Sequence::PlaceCallback(double at, std::function<void()> fn) {
  auto c = std::make_shared<TweenCore>();
  c->ease = Ease::Linear;
  // The callback rides on a child core as its onComplete, so it is placed like a tween.
  c->onComplete = std::move(fn);
  Place(std::move(c), at);
}

}  // namespace eng
