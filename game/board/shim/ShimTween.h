#pragma once
// Temporary stand-in for the tween manager; removed at the merge.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace shim {

enum class Ease { Linear, OutCirc, InSine, OutQuad };
inline float Eval(Ease e, float t) {
  switch (e) {
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InSine: return 1 - std::cos(t * eng::kPi / 2);
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    default: return t;
  }
}

struct Tween {
  const void* target = nullptr;
  eng::LifeToken life;  // target's object
  float duration = 0, elapsed = 0;
  Ease ease = Ease::Linear;
  std::function<void(float)> apply;  // eased progress 0..1
  std::function<void()> onComplete;
  bool done = false;
};

class Tweens {
 public:
  static Tweens& Get() {
    auto& t = eng::Engine::Service<Tweens>();
    if (!t.hooked_) {
      t.hooked_ = true;
      eng::Engine::Current()->AddHook(eng::Engine::Hook::AfterUpdate, [&t] { t.Tick(eng::Time::deltaTime()); });
    }
    return t;
  }
  Tween* Add(const void* target, eng::LifeToken life, float d, Ease e, std::function<void(float)> apply) {
    auto tw = std::make_unique<Tween>();
    tw->target = target; tw->life = std::move(life); tw->duration = d; tw->ease = e; tw->apply = std::move(apply);
    list_.push_back(std::move(tw));
    return list_.back().get();
  }
  void Kill(const void* target, bool complete = false) {
    for (size_t i = 0; i < list_.size(); ++i) {
      auto& t = list_[i];
      if (t->done || t->target != target) continue;
      t->done = true;
      if (complete) {
        if (t->apply) t->apply(1);
        if (t->onComplete) { auto f = t->onComplete; f(); }
      }
    }
  }
  void Tick(float dt) {
    size_t n = list_.size();
    for (size_t i = 0; i < n; ++i) {
      Tween* t = list_[i].get();
      if (t->done) continue;
      if (t->life && !t->life->alive) { t->done = true; continue; }
      t->elapsed += dt;
      float p = t->duration <= 0 ? 1 : std::min(1.f, t->elapsed / t->duration);
      if (t->apply) t->apply(Eval(t->ease, p));
      if (p >= 1) {
        t->done = true;
        if (t->onComplete) { auto f = t->onComplete; f(); }
      }
    }
    list_.erase(std::remove_if(list_.begin(), list_.end(), [](auto& t) { return t->done; }), list_.end());
  }
  size_t Count(const void* target) const {
    size_t c = 0;
    for (auto& t : list_) c += (!t->done && t->target == target);
    return c;
  }

 private:
  std::vector<std::unique_ptr<Tween>> list_;
  bool hooked_ = false;
};

}  // namespace shim
