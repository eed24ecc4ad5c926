#pragma once

namespace eng {
class GameObject;
}
class LightningEffect;

// The bolt drawn from a thunder brick to each brick it strikes ("LightningEffect"): a jagged line of
// bright segments with a glow, flickering out in a quarter of a second.
namespace LightningArc {
constexpr float kTime = 0.3f;
eng::GameObject* Build(eng::GameObject* parent);
// Lays the segments along the effect's length (its container's distance) and starts the flicker.
void Play(LightningEffect& effect);
}  // namespace LightningArc
