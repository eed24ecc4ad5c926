#pragma once
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace eng {

// Bursts of small spinning squares in world space that fly out, fall and fade. Randomness comes
// from the injected `random` (values in [0, 1]) so a game can use its one seeded source; without it
// the burst is spread evenly.
class ParticleSystem : public Drawable {
 public:
  struct Particle {
    Vec2 position, velocity;
    float rotation = 0, spin = 0;
    float life = 0, lifetime = 1;
    float size = 0.1f;
    Color color;
  };

  std::function<float()> random;
  Color color = Color::White();
  float speedMin = 1.5f, speedMax = 3.5f;
  float lifetimeMin = 0.4f, lifetimeMax = 0.7f;
  float sizeMin = 0.06f, sizeMax = 0.12f;
  float gravity = 9.0f;        // units per second squared, downwards
  float direction = 90.0f;     // degrees; centre of the emission cone
  float spread = 360.0f;       // degrees; full cone width
  bool unscaledTime = false;

  // Emits at the object's position in `color`, or at a given point and colour.
  void Emit(int count);
  void Emit(int count, Vec2 worldPosition, Color c);
  void Clear() { particles_.clear(); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances by dt seconds (Update calls this with the frame time).
  void Step(float dt);

  void Draw(Renderer& renderer) override;

 protected:
  void Update() override;

 private:
  float Rand(int index, int count, float salt);
  std::vector<Particle> particles_;
};

}  // namespace eng
