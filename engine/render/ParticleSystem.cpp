/*
 * Simulates short-lived squares and draws them. Emit appends particles, Update advances them
 * through Step, which drops the expired ones, and Draw turns the rest into quads within one draw
 * item. Emit and Update both request another frame while particles remain.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace eng {

float ParticleSystem::Rand(int index, int count, float salt) {
  if (random) return mathf::Clamp01(random());
  // Even spread so a burst still looks like one without a random source.
  float t = count > 1 ? static_cast<float>(index) / count : 0.5f;
  // The salt shifts the sequence so one particle does not get the same fraction for every
  // property: index 3 of 4 with salt 0.37 gives 1.12, wrapped to 0.12.
  return std::fmod(t + salt, 1.0f);
}

void ParticleSystem::Emit(int count) { Emit(count, transform()->position().xy(), color); }

void ParticleSystem::Emit(int count, Vec2 at, Color c) {
  for (int i = 0; i < count; ++i) {
    Particle p;
    float angle = direction + (Rand(i, count, 0.0f) - 0.5f) * spread;
    float speed = mathf::Lerp(speedMin, speedMax, Rand(i, count, 0.37f));
    p.position = at;
    p.velocity = Vec2::FromAngleDeg(angle) * speed;
    // The lower bound keeps lifetime above zero, because Draw divides by it.
    p.lifetime = std::max(0.01f, mathf::Lerp(lifetimeMin, lifetimeMax, Rand(i, count, 0.61f)));
    p.life = p.lifetime;
    p.size = mathf::Lerp(sizeMin, sizeMax, Rand(i, count, 0.13f));
    p.rotation = Rand(i, count, 0.29f) * 90.0f;
    p.spin = (Rand(i, count, 0.77f) - 0.5f) * 720.0f;
    p.color = c;
    particles_.push_back(p);
  }
  if (count > 0) Engine::RequestNextFrame();
}

void ParticleSystem::Step(float dt) {
  for (Particle& p : particles_) {
    // Velocity changes before position, so the move already uses this step's speed.
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    p.life -= dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.life <= 0; });
}

void ParticleSystem::Update() {
  Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  if (!particles_.empty()) Engine::RequestNextFrame();  // still flying
}

void ParticleSystem::Draw(Renderer& renderer) {
  if (particles_.empty()) return;
  MeshBuilder& mb = renderer.BeginItem(sortingLayer, sortingOrder, renderer.camera().WorldToScreenMatrix());
  for (const Particle& p : particles_) {
    float fade = mathf::Clamp01(p.life / p.lifetime);
    Color c = p.color.WithAlpha(p.color.a * fade);
    // h and v are the square's half axes after rotation; the corners are their sums and
    // differences.
    Vec2 h = Vec2{p.size * 0.5f, 0}.Rotated(p.rotation), v = Vec2{0, p.size * 0.5f}.Rotated(p.rotation);
    mb.ConvexPolygon({p.position - h - v, p.position + h - v, p.position + h + v, p.position - h + v}, Fill::Flat(c));
  }
}

}  // namespace eng
