/*
 * Fires by feeding the input service a press, a move and a release at one screen point, with an
 * engine frame after each so the game sees every stage.
 */
#include "game/sim/AimGesture.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/cannon/Character.h"

void AimGesture::Fire(eng::Engine& engine, const Character& cannon, double degreesFromUp, float frame) {
  const double rad = degreesFromUp * 3.14159265358979323846 / 180.0;
  const eng::Vec3 c = cannon.transform()->position();
  // At 0 degrees the point is 3 units straight above the cannon; at -90 it is 3 units to its left.
  const eng::Vec2 target{c.x + static_cast<float>(std::sin(rad)) * 3.0f, c.y + static_cast<float>(std::cos(rad)) * 3.0f};
  const eng::Vec2 screen = eng::Renderer::Current()->camera().WorldToScreen(target);
  auto& input = eng::Engine::Service<eng::Input>();
  input.PressAt(screen);
  engine.Frame(frame);
  input.MoveTo(screen);
  engine.Frame(frame);
  input.ReleaseAt(screen);
  engine.Frame(frame);
}
