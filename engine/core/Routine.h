#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

class Component;
struct RoutineState;

// A routine is a C++20 coroutine returning Routine. It is started through Component::StartRoutine
// (runs at once to its first wait) and may co_await:
//   WaitSeconds{t}        t seconds of scaled game time (stands still at time scale 0)
//   WaitRealSeconds{t}    t seconds of real time
//   WaitEndOfFrame{}      the end of the current frame
//   NextFrame{}           the next frame's update
//   WaitFixedStep{}       after the next fixed physics step
//   WaitUntil{pred}       the first update at which pred() is true
//   another Routine       runs it nested (it starts at once) and resumes when it ends
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;          // shared by the whole nested chain
    std::coroutine_handle<> continuation;   // the routine awaiting this one, if nested
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }
  bool valid() const { return static_cast<bool>(h_); }
  Handle release() { return std::exchange(h_, {}); }

  // Awaiting a routine runs it nested.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() {}

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

enum class WaitKind : uint8_t { None, NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, FixedStep, Until };

struct RoutineState {
  Routine::Handle top;                 // owns the outermost frame
  std::coroutine_handle<> current;     // innermost suspended frame
  Component* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double until = 0;                    // target time for the timed waits
  uint64_t frame = 0;                  // frame in which the wait began
  std::function<bool()> predicate;
  bool done = false;
  bool running = false;
  bool stopped = false;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // read by RoutineHandle
};

// Identifies a started routine; tells whether it is still running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RoutineState* s) : state_(s), alive_(s ? s->alive : nullptr) {}
  bool running() const { return alive_ && *alive_; }
  RoutineState* state() const { return running() ? state_ : nullptr; }

 private:
  RoutineState* state_ = nullptr;
  std::shared_ptr<bool> alive_;
};

namespace detail {
void SetWait(RoutineState* s, std::coroutine_handle<> h, WaitKind kind, double until);
}

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitFixedStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Runs the routines of one scene, phase by phase.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineState* Start(Component* owner, Routine r);
  void Stop(RoutineState* s);
  void StopAllOf(Component* owner);
  void ResumeUpdate();      // next-frame, timed and until waits
  void ResumeFixedStep();
  int ResumeEndOfFrame();   // returns how many resumed
  void Collect();           // frees finished and stopped routines
  size_t count() const { return states_.size(); }
  // Whether any routine is still waiting: each needs frames to see its wait end.
  bool AnyWaiting() const;

 private:
  void Resume(RoutineState* s);
  void Finish(RoutineState* s);
  template <class Pred>
  int ResumeWhere(Pred pred);
  std::vector<std::unique_ptr<RoutineState>> states_;
};

}  // namespace eng
