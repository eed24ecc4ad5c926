/*
 * Runs coroutines up to their next wait and resumes them once that wait is over. Awaiting a wait
 * object records its kind, target time and a frame or pass stamp in the state shared by the whole
 * nested chain, and control then falls back to the scheduler. Separate passes for update, fixed
 * step and end of frame scan the states and resume those that are due. A finished or stopped
 * routine is first marked dead, which takes it out of the scans; its state is freed later, on
 * collection.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
uint64_t gFixedPass = 0;       // counts fixed-step resume passes
uint64_t gEndOfFramePass = 0;  // counts end-of-frame resume passes
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  // A nested routine that ends hands control straight to its parent. If the chain was stopped, the
  // parent must not run again, so control goes back to the scheduler instead.
  if (p.continuation && !(p.state && p.state->stopped)) {
    if (p.state) p.state->current = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "routine ended by exception: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "routine ended by exception\n");
  }
  // Set before the final suspend point, so an exception in a nested routine ends the whole chain
  // rather than resuming the parent.
  if (state) state->stopped = true;
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  auto& p = h_.promise();
  p.state = parent.promise().state;
  p.continuation = parent;
  // The scheduler resumes whatever current names, so it has to point at the innermost routine
  // while that one runs.
  if (p.state) p.state->current = h_;
  return h_;
}

namespace detail {
void SetWait(RoutineState* s, std::coroutine_handle<> h, WaitKind kind, double until) {
  if (!s) return;
  s->current = h;
  s->wait = kind;
  s->until = until;
  // The stamp comes from the counter of the pass that will end this wait. Passes need a stamp
  // lower than their own number, so a wait begun inside fixed pass 8 is stamped 8 and ends in pass
  // 9.
  s->frame = kind == WaitKind::FixedStep ? gFixedPass : kind == WaitKind::EndOfFrame ? gEndOfFramePass
                                                                                      : Time::frameCount();
}
}  // namespace detail

void WaitSeconds::await_suspend(Routine::Handle h) const {
  detail::SetWait(h.promise().state, h, WaitKind::ScaledSeconds, Time::time() + seconds);
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  detail::SetWait(h.promise().state, h, WaitKind::RealSeconds, Time::realtimeSinceStartup() + seconds);
}
void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
  detail::SetWait(h.promise().state, h, WaitKind::EndOfFrame, 0);
}
void NextFrame::await_suspend(Routine::Handle h) const {
  detail::SetWait(h.promise().state, h, WaitKind::NextFrame, 0);
}
void WaitFixedStep::await_suspend(Routine::Handle h) const {
  detail::SetWait(h.promise().state, h, WaitKind::FixedStep, 0);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
  auto* s = h.promise().state;
  detail::SetWait(s, h, WaitKind::Until, 0);
  if (s) s->predicate = predicate;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : states_) {
    *s->alive = false;
    // Destroying the outermost frame also destroys the nested ones, since each awaited Routine
    // object lives in its parent's frame.
    if (s->top) s->top.destroy();
  }
}

RoutineState* RoutineScheduler::Start(Component* owner, Routine r) {
  if (!r.valid()) return nullptr;
  auto st = std::make_unique<RoutineState>();
  RoutineState* s = st.get();
  s->top = r.release();
  s->top.promise().state = s;
  s->current = s->top;
  s->owner = owner;
  states_.push_back(std::move(st));
  // Listed with the owner before the first run, so that StopAllOf already finds it if called from
  // inside the routine.
  if (owner) owner->routines_.push_back(s);
  Resume(s);
  return s;
}

void RoutineScheduler::Resume(RoutineState* s) {
  if (s->done || s->stopped) return;
  // Cleared before resuming, because the routine records its next wait during the resume call and
  // a later reset would wipe it.
  s->wait = WaitKind::None;
  s->predicate = nullptr;
  s->running = true;
  s->current.resume();
  s->running = false;
  if (s->done || s->stopped) Finish(s);
}

void RoutineScheduler::Finish(RoutineState* s) {
  // The alive flag also guards against finishing twice, for example when a routine stops itself
  // and then returns to Resume.
  if (!*s->alive) return;
  *s->alive = false;
  s->done = true;
  if (s->owner) {
    auto& v = s->owner->routines_;
    v.erase(std::remove(v.begin(), v.end(), s), v.end());
    s->owner = nullptr;
  }
  // A frame cannot be destroyed while its own code is executing; Collect frees it afterwards.
  if (s->top && !s->running) {
    s->top.destroy();
    s->top = {};
  }
}

void RoutineScheduler::Stop(RoutineState* s) {
  if (!s || !*s->alive) return;
  s->stopped = true;
  Finish(s);  // a running routine is freed once it returns to the scheduler
}

void RoutineScheduler::StopAllOf(Component* owner) {
  auto list = owner->routines_;  // Stop edits the owner's list
  for (RoutineState* s : list) Stop(s);
}

template <class Pred>
int RoutineScheduler::ResumeWhere(Pred pred) {
  int resumed = 0;
  size_t n = states_.size();  // routines started during the pass wait for the next one
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i].get();
    if (!*s->alive || s->running) continue;
    if (pred(*s)) {
      Resume(s);
      ++resumed;
    }
  }
  return resumed;
}

void RoutineScheduler::ResumeUpdate() {
  uint64_t frame = Time::frameCount();
  ResumeWhere([&](RoutineState& s) {
    // Even a wait of zero seconds lasts until a later frame.
    if (s.frame >= frame) return false;
    switch (s.wait) {
      case WaitKind::NextFrame: return true;
      case WaitKind::ScaledSeconds: return Time::time() >= s.until;
      case WaitKind::RealSeconds: return Time::realtimeSinceStartup() >= s.until;
      case WaitKind::Until: return !s.predicate || s.predicate();
      default: return false;
    }
  });
}

void RoutineScheduler::ResumeFixedStep() {
  // Raised before the scan, so a wait begun earlier in the same step, such as in a component's
  // FixedUpdate, already ends in this pass.
  uint64_t pass = ++gFixedPass;
  ResumeWhere([&](RoutineState& s) { return s.wait == WaitKind::FixedStep && s.frame < pass; });
}

int RoutineScheduler::ResumeEndOfFrame() {
  uint64_t pass = ++gEndOfFramePass;
  return ResumeWhere([&](RoutineState& s) { return s.wait == WaitKind::EndOfFrame && s.frame < pass; });
}

bool RoutineScheduler::AnyWaiting() const {
  for (const auto& s : states_)
    if (*s->alive) return true;
  return false;
}

void RoutineScheduler::Collect() {
  for (auto& s : states_) {
    if (!*s->alive && s->top && !s->running) {
      s->top.destroy();
      s->top = {};
    }
  }
  // Must not be called during a resume pass, which walks this list by index up to a size taken at
  // its start.
  std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return !*s->alive && !s->running; });
}

}  // namespace eng
