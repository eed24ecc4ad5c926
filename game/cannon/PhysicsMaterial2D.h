#pragma once

// Friction and bounciness of the ball's speed model (not a simulation).
struct PhysicsMaterial2D {
  float friction = 0.1f;    // share of the surplus speed lost per physics step
  float bounciness = 0.2f;  // share of the base speed gained per bounce (capped at +20 %)
};
