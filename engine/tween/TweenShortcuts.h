#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

// Tweens of transforms and of any property reached through a getter and a setter. All start from the
// value the property has when the tween begins (after its delay), end exactly on the target value and
// run on the current engine's TweenManager. Transform tweens take the transform as their target.

Tween DOMove(Transform* t, Vec3 to, float duration);
Tween DOMoveX(Transform* t, float to, float duration);
Tween DOMoveY(Transform* t, float to, float duration);
Tween DOLocalMove(Transform* t, Vec3 to, float duration);
Tween DOLocalMoveX(Transform* t, float to, float duration);
Tween DOLocalMoveY(Transform* t, float to, float duration);
Tween DOScale(Transform* t, Vec3 to, float duration);
Tween DOScale(Transform* t, float to, float duration);
Tween DOScaleX(Transform* t, float to, float duration);
// Rotation about z in degrees, taking the shorter or longer way exactly as the numbers say (0 to 450
// turns one and a quarter times).
Tween DORotate(Transform* t, float toDeg, float duration);
Tween DOLocalRotate(Transform* t, float toDeg, float duration);

// Jumps to `to` (world position) in numJumps hops of height jumpPower.
Tween DOJump(Transform* t, Vec3 to, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform* t, Vec3 to, float jumpPower, int numJumps, float duration);

// Shakes around the start value and settles back on it. vibrato: shakes per second; randomness:
// 0..180 degrees of turn between two shakes; fadeOut: the shakes shrink to nothing over the tween.
Tween DOShakePosition(Transform* t, float duration, Vec3 strength = {1, 1, 0}, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, Vec3 strength = {1, 1, 0}, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);

// Any float, Vec3 or colour property. When the getter or setter reaches into an object, give the
// tween that object with SetTarget so the tween ends with it.
Tween DOTo(std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween DOTo(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
Tween DOColor(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
// Alpha of a colour property.
Tween DOFade(std::function<Color()> get, std::function<void(Color)> set, float toAlpha, float duration);
// A plain float property such as a group's alpha.
Tween DOFade(std::function<float()> get, std::function<void(float)> set, float toAlpha, float duration);
// A number running from `from` to `to`, handed to onUpdate on every frame.
Tween DOValue(float from, float to, float duration, std::function<void(float)> onUpdate);

}  // namespace eng
