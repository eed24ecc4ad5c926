/*
 * Changes values over time, stepped from the engine's after-update hook. A factory such as DOMove
 * adds a core to the manager's list and returns a handle to that same core, so options chained on
 * the handle still reach it before its first step. Ending a tween only marks it killed; the tick
 * sweeps marked cores out once its loop is over.
 */
#pragma once
// Stand-in for the engine's tweens (same names and shapes, the few used here); removed at the merge.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

enum class Ease { Linear, OutCirc, InSine, OutQuad, OutBack };

struct TweenCore {
  const void* target = nullptr;
  LifeToken life;
  float duration = 0, elapsed = 0;
  Ease ease = Ease::Linear;
  std::function<void()> begin;       // captures start values on the first step
  std::function<void(float)> apply;  // eased progress
  std::function<void()> onComplete;
  bool started = false, killed = false, complete = false;
};

class TweenManager {
 public:
  static TweenManager* Find() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    auto& m = Engine::Service<TweenManager>();
    // Hooked on the first call only; a second hook would advance each tween twice per update.
    if (!m.hooked_) {
      m.hooked_ = true;
      TweenManager* p = &m;
      e->AddHook(Engine::Hook::AfterUpdate, [p] { p->Tick(Time::deltaTime()); });
    }
    return &m;
  }
  std::shared_ptr<TweenCore> Add() {
    list_.push_back(std::make_shared<TweenCore>());
    return list_.back();
  }
  int Kill(const void* target, bool complete = false) {
    int n = 0;
    for (size_t i = 0; i < list_.size(); ++i) {
      // The copy keeps the core alive if a completion callback adds a tween and the list
      // reallocates.
      auto c = list_[i];
      if (c->killed || c->target != target) continue;
      ++n;
      c->killed = true;
      if (complete) Finish(*c);
    }
    return n;
  }
  int Complete(const void* target) { return Kill(target, true); }
  void Tick(float dt) {
    // Tweens added by callbacks during this pass lie beyond n and wait for the next tick.
    size_t n = list_.size();
    for (size_t i = 0; i < n; ++i) {
      auto c = list_[i];
      if (c->killed) continue;
      // A dead owner drops the tween before apply or onComplete can run; an empty life skips the
      // check.
      if (c->life && !c->life->alive) { c->killed = true; continue; }
      Start(*c);
      c->elapsed += dt;
      // 0.2 into a duration of 0.5 gives 0.4; a zero duration gives 1 at once, without dividing.
      float p = c->duration <= 0 ? 1 : std::min(1.f, c->elapsed / c->duration);
      if (c->apply) c->apply(Eval(c->ease, p));
      if (p >= 1) {
        // Marked before the callback, so a Kill on the same target from inside it cannot complete
        // this tween twice.
        c->killed = true;
        c->complete = true;
        if (c->onComplete) { auto f = c->onComplete; f(); }
      }
    }
    list_.erase(std::remove_if(list_.begin(), list_.end(), [](auto& c) { return c->killed; }), list_.end());
  }
  static float Eval(Ease e, float t) {
    switch (e) {
      case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
      case Ease::InSine: return 1 - std::cos(t * kPi / 2);
      case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
      // Overshoots before settling: t = 0.5 gives about 1.088, while 0 and 1 still map to 0 and 1.
      case Ease::OutBack: { float s = 1.70158f; t -= 1; return t * t * ((s + 1) * t + s) + 1; }
      default: return t;
    }
  }

 private:
  static void Start(TweenCore& c) {
    if (c.started) return;
    c.started = true;
    if (c.begin) c.begin();
  }
  static void Finish(TweenCore& c) {
    // Captures the start first: completing a shake that has not stepped yet would otherwise place
    // the transform at an unset position.
    Start(c);
    if (c.apply) c.apply(1);
    c.complete = true;
    if (c.onComplete) { auto f = c.onComplete; f(); }
  }
  std::vector<std::shared_ptr<TweenCore>> list_;
  bool hooked_ = false;
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> c) : core_(std::move(c)) {}
  Tween& SetEase(Ease e) { if (core_) core_->ease = e; return *this; }
  // Replaces the key that Kill(target) compares, so a tween made for a Transform is no longer
  // found by that Transform.
  Tween& SetTarget(GameObject* t) { if (core_) { core_->target = t; core_->life = t->lifeToken(); } return *this; }
  Tween& SetTarget(Component* t) { if (core_) { core_->target = t; core_->life = t->lifeToken(); } return *this; }
  Tween& OnComplete(std::function<void()> f) { if (core_) core_->onComplete = std::move(f); return *this; }
  void Kill(bool complete = false) {
    if (!core_ || core_->killed) return;
    core_->killed = true;
    if (complete && core_->apply) core_->apply(1);
    if (complete && core_->onComplete) core_->onComplete();
  }
  bool IsActive() const { return core_ && !core_->killed; }

 private:
  std::shared_ptr<TweenCore> core_;
};

namespace shimdetail {
inline Tween Make(Transform* t, float d, std::function<void()> begin, std::function<void(float)> apply) {
  auto c = TweenManager::Find()->Add();
  c->target = t;
  c->life = t->gameObject()->lifeToken();
  c->duration = d;
  c->begin = std::move(begin);
  c->apply = std::move(apply);
  return Tween(c);
}
}  // namespace shimdetail

inline Tween DOMove(Transform* t, Vec3 to, float d) {
  // Shared by both closures and filled at the first step, so the move starts from wherever the
  // transform is then.
  auto from = std::make_shared<Vec3>();
  return shimdetail::Make(t, d, [t, from] { *from = t->position(); },
                          [t, from, to](float p) { t->SetPosition(Vec3::Lerp(*from, to, p)); });
}
inline Tween DOScale(Transform* t, float to, float d) {
  auto from = std::make_shared<Vec3>();
  return shimdetail::Make(t, d, [t, from] { *from = t->localScale(); },
                          [t, from, to](float p) { t->SetLocalScale(Vec3::Lerp(*from, Vec3{to, to, to}, p)); });
}
inline Tween DOShakePosition(Transform* t, float d, Vec3 strength = {1, 1, 0}, int vibrato = 10, float = 90, bool fadeOut = true) {
  auto from = std::make_shared<Vec3>();
  return shimdetail::Make(t, d, [t, from] { *from = t->localPosition(); }, [t, from, strength, vibrato, d, fadeOut](float p) {
    // With fading, p = 0.25 leaves 0.75 of the strength. The last factor is zero at the end, so
    // the transform returns to its start even without fading.
    float k = (fadeOut ? 1 - p : 1) * (p >= 1 ? 0 : 1);
    float a = p * d * vibrato * 2 * kPi;
    t->SetLocalPosition(*from + Vec3{strength.x * k * std::sin(a * 1.3f), strength.y * k * std::cos(a * 0.9f), 0});
  });
}
// Has no owner until SetTarget is called, so whatever onUpdate captures must outlive the tween.
inline Tween DOValue(float a, float b, float d, std::function<void(float)> onUpdate) {
  auto c = TweenManager::Find()->Add();
  c->duration = d;
  c->apply = [a, b, onUpdate](float p) { onUpdate(a + (b - a) * p); };
  return Tween(c);
}

}  // namespace eng
