/*
 * Keeps the list of live tweens, advances it once per frame and ends tweens by handle, by target
 * or all together. Update moves each free-standing tween's position and calls its Goto; tweens
 * inside a sequence are skipped, as the sequence drives them. Ending runs through KillCore, which
 * sets the flag, queues the tween and calls onKill. Callbacks can re-enter the manager at any of
 * these points, so the Busy counter makes Cleanup wait until the outermost walk is over before it
 * takes anything off the lists.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
// Counts nested walks and callbacks. A counter, not a flag, because a callback may call Kill,
// which opens a Busy of its own inside the first.
struct Busy {
  int& n;
  explicit Busy(int& c) : n(c) { ++n; }
  ~Busy() { --n; }
};
}  // namespace

TweenManager::TweenManager() : engine_(Engine::Current()) {
  if (!engine_) return;
  hook_ = engine_->AddHook(Engine::Hook::AfterUpdate, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
  demand_ = engine_->AddFrameDemand([this] { return Playing(); });
}

TweenManager::~TweenManager() {
  // The hook and the demand both capture this, so they must be gone before the manager is.
  if (engine_ && hook_) engine_->RemoveHook(hook_);
  if (engine_ && demand_) engine_->RemoveFrameDemand(demand_);
  // Tweens die with the engine, calling nothing.
  for (auto& c : active_) {
    c->killed = true;
    c->manager = nullptr;
    c->ReleaseCallbacks();
  }
}

TweenManager* TweenManager::Find() {
  Engine* e = Engine::Current();
  return e ? e->Get<TweenManager>() : nullptr;
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
  // Update skips a tween born in the current frame, which holds its first step back to the next
  // one.
  core->bornFrame = Time::frameCount();
  core->manager = this;
  // Orders only grow, so the per-key lists stay sorted and can be searched by halving.
  core->order = nextOrder_++;
  active_.push_back(core);
  Index(core);
  return Tween(std::move(core));
}

void TweenManager::Index(const std::shared_ptr<TweenCore>& c) {
  c->indexedKeys[0] = c->target;
  // A game object target fills both keys with the same pointer; dropping the second files the
  // tween once.
  c->indexedKeys[1] = c->targetObject != c->target ? c->targetObject : nullptr;
  for (const void* key : c->indexedKeys) {
    if (!key) continue;
    auto& list = byKey_[key];
    // Usually the newest; a retargeted tween goes back to its place in the order.
    auto at = std::upper_bound(list.begin(), list.end(), c->order,
                               [](uint64_t o, const std::shared_ptr<TweenCore>& e) { return o < e->order; });
    list.insert(at, c);
  }
}

void TweenManager::Unindex(TweenCore& c) {
  // Uses the keys it was filed under, since SetTarget has already overwritten the current ones.
  // Nulling them makes a second call harmless.
  for (const void*& key : c.indexedKeys) {
    if (!key) continue;
    auto it = byKey_.find(key);
    if (it != byKey_.end()) {
      std::erase_if(it->second, [&](const std::shared_ptr<TweenCore>& e) { return e.get() == &c; });
      if (it->second.empty()) byKey_.erase(it);
    }
    key = nullptr;
  }
}

void TweenManager::Reindex(const std::shared_ptr<TweenCore>& c) {
  if (!c || c->manager != this) return;
  Unindex(*c);
  Index(c);
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::Found(const void* key, uint64_t from) const {
  auto it = byKey_.find(key);
  if (!key || it == byKey_.end()) return {};
  auto at = std::lower_bound(it->second.begin(), it->second.end(), from,
                             [](const std::shared_ptr<TweenCore>& e, uint64_t o) { return e->order < o; });
  // Returns a copy, because callbacks may change the list during the caller's walk. With orders 3,
  // 7 and 9, from = 4 gives 7 and 9.
  return {at, it->second.end()};
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
  {
    Busy busy(busy_);
    const uint64_t frame = Time::frameCount();
    // By index: callbacks may add tweens (they wait for the next frame) or kill any of them.
    for (size_t i = 0; i < active_.size(); ++i) {
      // An owning copy: a callback that adds a tween may reallocate active_ under a reference.
      std::shared_ptr<TweenCore> c = active_[i];
      if (c->killed || c->parent || c->paused || c->bornFrame == frame) continue;
      if (!c->TargetAlive()) {
        // Only flagged, not queued on killed_; the compacting Cleanup below finds it by the flag.
        c->killed = true;
        continue;
      }
      // The position includes the delay, so timeScale stretches or shortens the delay as well: at
      // 2, a 1 second delay lasts half a second.
      c->position += static_cast<double>(c->unscaled ? unscaledDelta : scaledDelta) * c->timeScale;
      c->Goto(c->position, true);
      if (c->complete && !c->killed) KillCore(c, false);
    }
  }
  Cleanup(/*compact=*/true);  // the frame walked the whole list anyway
}

bool TweenManager::CompleteCore(const std::shared_ptr<TweenCore>& c) {
  if (c->killed || c->complete || c->loops < 0 || c->parent) return false;
  if (!c->TargetAlive()) {
    c->killed = true;
    return false;
  }
  {
    Busy busy(busy_);
    // The full span, so Goto still plays the loops in between and fires onStepComplete for each.
    // Delay 1 with 3 loops of 2 seconds gives 7.
    c->position = c->Span();
    c->Goto(c->position, true);
    if (!c->killed) KillCore(c, false);
  }
  return true;
}

void TweenManager::KillCore(const std::shared_ptr<TweenCore>& c, bool complete) {
  if (c->killed) return;
  // A forever-looping tween cannot be completed and falls through to a plain kill where it stands.
  if (complete && CompleteCore(c)) return;  // completing kills it
  if (c->killed) return;
  // Set before onKill runs, so a Kill from inside that callback returns at once.
  c->killed = true;
  killed_.push_back(c);
  ++dead_;
  if (c->onKill && c->TargetAlive()) {
    Busy busy(busy_);
    c->onKill();
  }
}

void TweenManager::Cleanup(bool compact) {
  if (busy_ > 0) return;
  // Callbacks often hold the handle (and so the tween) itself: release them as soon as it is over.
  std::vector<std::shared_ptr<TweenCore>> gone;
  gone.swap(killed_);
  for (auto& c : gone) {
    Unindex(*c);
    c->ReleaseCallbacks();
  }
  // With 10 tweens listed, 4 dead ones are left for later (8 < 10), while 5 start the sweep.
  if (!compact && dead_ * 2 < active_.size()) return;
  dead_ = 0;
  std::erase_if(active_, [&](const std::shared_ptr<TweenCore>& c) {
    // Tweens that have joined a sequence leave the list too, alive, and can then no longer be
    // found by target.
    if (!c->killed && !c->parent) return false;
    Unindex(*c);
    c->manager = nullptr;
    if (c->killed) c->ReleaseCallbacks();
    return true;
  });
}

int TweenManager::Kill(const void* target, bool complete) {
  int n = 0;
  {
    Busy busy(busy_);
    // Tweens made or retargeted by the callbacks of this kill are found too, as a walk of the whole
    // list would find them.
    uint64_t from = 0;
    for (auto found = Found(target, from); !found.empty(); found = Found(target, from)) {
      for (auto& c : found) {
        from = c->order + 1;
        // Tested again because an earlier callback in this walk may have killed or retargeted this
        // one.
        if (c->killed || c->parent || !Matches(*c, target)) continue;
        KillCore(c, complete);
        ++n;
      }
    }
  }
  Cleanup();
  return n;
}

int TweenManager::Complete(const void* target) {
  int n = 0;
  {
    Busy busy(busy_);
    uint64_t from = 0;
    for (auto found = Found(target, from); !found.empty(); found = Found(target, from)) {
      for (auto& c : found) {
        from = c->order + 1;
        if (c->killed || c->parent || !Matches(*c, target)) continue;
        // Counts the tweens that really jumped to their end; forever-looping ones go on and are
        // not counted.
        if (CompleteCore(c)) ++n;
      }
    }
  }
  Cleanup();
  return n;
}

void TweenManager::KillAll(bool complete) {
  {
    Busy busy(busy_);
    // Only the tweens present now; ones made by callbacks during this call live on.
    const size_t count = active_.size();
    for (size_t i = 0; i < count && i < active_.size(); ++i) {
      std::shared_ptr<TweenCore> c = active_[i];
      if (!c->killed && !c->parent) KillCore(c, complete);
    }
  }
  Cleanup();
}

bool TweenManager::IsTweening(const void* target) const {
  for (auto& c : Found(target, 0))
    if (!c->killed && !c->parent && Matches(*c, target) && c->TargetAlive()) return true;
  return false;
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (auto& c : active_)
    if (!c->killed && !c->parent && c->TargetAlive()) ++n;
  return n;
}

bool TweenManager::Playing() const {
  // A tween still waiting out its delay counts as playing, since its position needs frames to
  // advance.
  for (auto& c : active_)
    if (!c->killed && !c->parent && !c->paused && c->TargetAlive()) return true;
  return false;
}

void TweenManager::Kill(const Tween& t, bool complete) {
  const auto& c = t.core();
  if (!c || c->killed) return;
  if (c->parent) {
    c->killed = true;  // inside a sequence: it is simply skipped from now on
    return;
  }
  {
    Busy busy(busy_);
    KillCore(c, complete);
  }
  Cleanup();
}

void TweenManager::Complete(const Tween& t) {
  if (!t.core()) return;
  CompleteCore(t.core());
  Cleanup();
}

float TweenManager::Random01() {
  if (random_) return random_();
  // splitmix64: deterministic when the game has not wired its generator in.
  uint64_t z = (seed_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The upper 24 bits fit a float exactly; the largest value, 16777215, maps to 1, so 1 itself can
  // come up.
  return static_cast<float>((z >> 40) * (1.0 / 16777215.0));
}

}  // namespace eng
