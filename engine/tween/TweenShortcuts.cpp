/*
 * Builds ready-made tweens for values, colours and transforms. Each builder fills a TweenCore with
 * a duration, an apply function and, where the start must be read, a setup function, then adds it
 * to the engine's manager. Setup reads the start when the tween first plays, not when it is made,
 * so a delayed tween leaves from wherever the object is by then. Setup and apply share what was
 * read through a shared_ptr. The transform versions capture a raw pointer and set it as the
 * target, so the manager drops the tween once the object is destroyed.
 */
#include "engine/tween/TweenShortcuts.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

// Ends exactly on b: a + (b - a) * 1 need not equal b in floating point.
float LerpExact(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
Vec3 LerpExact(Vec3 a, Vec3 b, float t) {
  return {LerpExact(a.x, b.x, t), LerpExact(a.y, b.y, t), LerpExact(a.z, b.z, t)};
}
Color LerpExact(Color a, Color b, float t) {
  return {LerpExact(a.r, b.r, t), LerpExact(a.g, b.g, t), LerpExact(a.b, b.b, t), LerpExact(a.a, b.a, t)};
}

// A tweener from the getter's value at start to `to` (or to start + to when relative).
template <class T>
Tween Make(std::function<T()> get, std::function<void(T)> set, T to, float duration) {
  auto core = std::make_shared<TweenCore>();
  core->duration = std::max(0.0f, duration);
  struct State {
    T from{}, to{};
  };
  auto st = std::make_shared<State>();
  // A raw pointer, because setup is stored inside this same core and a shared_ptr would keep the
  // core alive through itself.
  TweenCore* raw = core.get();
  core->setup = [st, get, to, raw] {
    st->from = get();
    // Decided at the first play, so SetRelative chained after creation still counts. From 3 with
    // to = 5 the end is 8 when relative, 5 otherwise.
    st->to = raw->relative ? st->from + to : to;
  };
  core->apply = [st, set](float e) { set(LerpExact(st->from, st->to, e)); };
  return Engine::Service<TweenManager>().Add(core);
}

// Files the tween under the transform and its game object, and ties it to the object's life token,
// which guards the captured pointer.
Tween OnTransform(Tween tw, Transform* t) { return tw.SetTarget(t); }

}  // namespace

Tween DOTo(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  return Make<float>(std::move(get), std::move(set), to, duration);
}

Tween DOTo(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration) {
  return Make<Vec3>(std::move(get), std::move(set), to, duration);
}

// Moves all four channels, alpha included; the start colour is read once, at the first play.
Tween DOColor(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
  auto core = std::make_shared<TweenCore>();
  core->duration = std::max(0.0f, duration);
  auto from = std::make_shared<Color>();
  core->setup = [from, get] { *from = get(); };
  core->apply = [from, set, to](float e) { set(LerpExact(*from, to, e)); };
  return Engine::Service<TweenManager>().Add(core);
}

// Here get is called on every step as well as at the start, so it must stay callable for the whole
// run.
Tween DOFade(std::function<Color()> get, std::function<void(Color)> set, float toAlpha, float duration) {
  // Only alpha moves: the colour is read again each frame, so a colour change meanwhile stays.
  return Make<float>([get] { return get().a; }, [get, set](float a) { set(get().WithAlpha(a)); }, toAlpha,
                     duration);
}

Tween DOFade(std::function<float()> get, std::function<void(float)> set, float toAlpha, float duration) {
  return Make<float>(std::move(get), std::move(set), toAlpha, duration);
}

// The start is given, so there is no setup. Without a callback it still runs its time, and can
// serve as a plain timer for OnComplete.
Tween DOValue(float from, float to, float duration, std::function<void(float)> onUpdate) {
  auto core = std::make_shared<TweenCore>();
  core->duration = std::max(0.0f, duration);
  core->apply = [from, to, onUpdate](float e) {
    if (onUpdate) onUpdate(LerpExact(from, to, e));
  };
  return Engine::Service<TweenManager>().Add(core);
}

Tween DOMove(Transform* t, Vec3 to, float duration) {
  return OnTransform(Make<Vec3>([t] { return t->position(); }, [t](Vec3 p) { t->SetPosition(p); }, to, duration), t);
}

Tween DOMoveX(Transform* t, float to, float duration) {
  return OnTransform(Make<float>([t] { return t->position().x; },
                                 [t](float x) {
                                   // The whole position is read again at each step and only x
                                   // replaced, so another tween can move y or z at the same time.
                                   Vec3 p = t->position();
                                   p.x = x;
                                   t->SetPosition(p);
                                 },
                                 to, duration),
                     t);
}

Tween DOMoveY(Transform* t, float to, float duration) {
  return OnTransform(Make<float>([t] { return t->position().y; },
                                 [t](float y) {
                                   // Keeps the current x and z, so this can run beside DOMoveX on
                                   // the same transform.
                                   Vec3 p = t->position();
                                   p.y = y;
                                   t->SetPosition(p);
                                 },
                                 to, duration),
                     t);
}

Tween DOLocalMove(Transform* t, Vec3 to, float duration) {
  return OnTransform(
      Make<Vec3>([t] { return t->localPosition(); }, [t](Vec3 p) { t->SetLocalPosition(p); }, to, duration), t);
}

Tween DOLocalMoveX(Transform* t, float to, float duration) {
  return OnTransform(Make<float>([t] { return t->localPosition().x; },
                                 [t](float x) {
                                   // Read afresh for the same reason as in DOMoveX, here in local
                                   // space.
                                   Vec3 p = t->localPosition();
                                   p.x = x;
                                   t->SetLocalPosition(p);
                                 },
                                 to, duration),
                     t);
}

Tween DOLocalMoveY(Transform* t, float to, float duration) {
  return OnTransform(Make<float>([t] { return t->localPosition().y; },
                                 [t](float y) {
                                   Vec3 p = t->localPosition();
                                   p.y = y;
                                   t->SetLocalPosition(p);
                                 },
                                 to, duration),
                     t);
}

Tween DOScale(Transform* t, Vec3 to, float duration) {
  return OnTransform(
      Make<Vec3>([t] { return t->localScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, to, duration), t);
}

// Sets all three axes alike: to = 2 ends at (2, 2, 2).
Tween DOScale(Transform* t, float to, float duration) { return DOScale(t, Vec3{to, to, to}, duration); }

Tween DOScaleX(Transform* t, float to, float duration) {
  return OnTransform(Make<float>([t] { return t->localScale().x; },
                                 [t](float x) {
                                   Vec3 s = t->localScale();
                                   s.x = x;
                                   t->SetLocalScale(s);
                                 },
                                 to, duration),
                     t);
}

// Interpolates the plain number of degrees and does not look for the shorter way round: from 350
// to 10 it turns back through 340 degrees.
Tween DORotate(Transform* t, float toDeg, float duration) {
  return OnTransform(Make<float>([t] { return t->rotation(); }, [t](float r) { t->SetRotation(r); }, toDeg, duration),
                     t);
}

// Runs straight between the two numbers like DORotate, but on the local rotation.
Tween DOLocalRotate(Transform* t, float toDeg, float duration) {
  return OnTransform(
      Make<float>([t] { return t->localRotation(); }, [t](float r) { t->SetLocalRotation(r); }, toDeg, duration), t);
}

namespace {

Tween Jump(Transform* t, Vec3 to, float power, int jumps, float duration, bool local) {
  auto core = std::make_shared<TweenCore>();
  core->duration = std::max(0.0f, duration);
  // Zero or negative counts become one hop.
  jumps = std::max(1, jumps);
  auto from = std::make_shared<Vec3>();
  // Read in the same space that apply writes to; mixing the two would make the object leap under a
  // moved parent.
  core->setup = [from, t, local] { *from = local ? t->localPosition() : t->position(); };
  core->apply = [from, t, to, power, jumps, local](float e) {
    Vec3 p = LerpExact(*from, to, e);
    // One parabola per hop, zero at every landing and at the end.
    float hop = e * jumps;
    // The fraction is the progress within the current hop. With power 3 and 2 jumps, e = 0.25
    // gives hop 0.5, f 0.5 and a lift of 3 * 4 * 0.5 * 0.5 = 3, the top of the first hop.
    float f = hop - std::floor(hop);
    // No lift at the end or beyond it, so an overshooting ease does not begin an extra hop.
    if (e < 1.0f) p.y += power * 4 * f * (1 - f);
    if (local)
      t->SetLocalPosition(p);
    else
      t->SetPosition(p);
  };
  return Engine::Service<TweenManager>().Add(core).SetTarget(t);
}

// Offsets of a shake, one per vibration, ending on zero.
std::vector<Vec3> ShakePoints(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  TweenManager& m = Engine::Service<TweenManager>();
  // Vibrations per second times seconds, at least 2: vibrato 10 over 0.5 seconds gives 5.
  int n = std::max(2, static_cast<int>(vibrato * duration));
  randomness = mathf::Clamp(randomness, 0, 180);
  std::vector<Vec3> pts;
  pts.reserve(n + 1);
  float angle = m.Random01() * 360;
  for (int i = 0; i < n; ++i) {
    // Fades in equal steps: with n = 5 the factors are 1, 0.8, 0.6, 0.4 and 0.2, and the zero
    // point added last completes the row.
    float k = fadeOut ? 1 - static_cast<float>(i) / n : 1;
    Vec2 d = Vec2::FromAngleDeg(angle);
    pts.push_back({d.x * strength.x * k, d.y * strength.y * k, 0});
    // Swings to the opposite side, give or take randomness: at 0 it goes back and forth along one
    // line, at 90 it turns by 90 to 270 degrees.
    angle += 180 + (m.Random01() * 2 - 1) * randomness;
  }
  pts.push_back({0, 0, 0});
  return pts;
}

Tween Shake(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
            std::function<Vec3()> get, std::function<void(Vec3)> set) {
  auto core = std::make_shared<TweenCore>();
  core->duration = std::max(0.0f, duration);
  // Linear spaces the vibrations evenly in time; the fading comes from the points themselves.
  core->ease = Ease::Linear;
  struct State {
    Vec3 from;
    std::vector<Vec3> pts;
  };
  auto st = std::make_shared<State>();
  core->setup = [=] {
    st->from = get();
    // The random path is drawn once, at the first play, so every loop repeats the same shake.
    st->pts = ShakePoints(duration, strength, vibrato, randomness, fadeOut);
  };
  core->apply = [st, set](float e) {
    if (st->pts.empty()) return;
    // Writes the captured start value itself, so no rounding is left behind after the shake.
    if (e >= 1.0f) {
      set(st->from);
      return;
    }
    // From the start value out to the first point, then point to point.
    float x = mathf::Clamp01(e) * st->pts.size();
    // The whole part picks the segment and the rest the place in it. With 6 points, e = 0.25 gives
    // x = 1.5: halfway from the first point to the second.
    int i = static_cast<int>(x);
    float f = x - i;
    Vec3 a = i == 0 ? Vec3{} : st->pts[i - 1];
    // Just below e = 1 the product may round up to the number of points; the limit keeps the index
    // on the last one.
    Vec3 b = st->pts[std::min<size_t>(i, st->pts.size() - 1)];
    set(st->from + Vec3::Lerp(a, b, f));
  };
  return Engine::Service<TweenManager>().Add(core).SetTarget(t);
}

}  // namespace

Tween DOJump(Transform* t, Vec3 to, float jumpPower, int numJumps, float duration) {
  return Jump(t, to, jumpPower, numJumps, duration, false);
}

Tween DOLocalJump(Transform* t, Vec3 to, float jumpPower, int numJumps, float duration) {
  return Jump(t, to, jumpPower, numJumps, duration, true);
}

// Offsets the local position, so the shake rides along when a parent moves, and ends where it
// began.
Tween DOShakePosition(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, duration, strength, vibrato, randomness, fadeOut, [t] { return t->localPosition(); },
               [t](Vec3 p) { t->SetLocalPosition(p); });
}

// Offsets are added to the scale, not multiplied: strength 0.2 on a scale of 1 stays within 0.8 to
// 1.2 on x and y, while z keeps its value.
Tween DOShakeScale(Transform* t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, duration, strength, vibrato, randomness, fadeOut, [t] { return t->localScale(); },
               [t](Vec3 s) { t->SetLocalScale(s); });
}

}  // namespace eng
