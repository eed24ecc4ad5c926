/*
 * Drives a tap through the engine's input one frame at a time, so game time passes: two frames for
 * a taken press, three for a missed one, and none when the cell is off the grid or the cannon has
 * no input.
 */
#include "game/sim/TapGesture.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/board/BrickZone.h"
#include "game/cannon/CInput.h"
#include "game/cannon/Character.h"

bool TapGesture::Tap(eng::Engine& engine, const Character& cannon, const BrickZone& zone, int x, int y, float frame) {
  if (!zone.InGrid(x, y) || !cannon.input) return false;
  const eng::Camera& camera = eng::Renderer::Current()->camera();
  const eng::Vec2 screen = camera.WorldToScreen(zone.GetBrickPos(x, y).xy());
  auto& input = eng::Engine::Service<eng::Input>();
  input.PressAt(screen);
  engine.Frame(frame);
  // Read after the press frame, because the press is handled inside it.
  const bool taken = cannon.input->clickObject && !cannon.input->isDown;
  if (!taken) {
    const eng::Vec3 c = cannon.transform()->position();
    const eng::Vec2 below = camera.WorldToScreen(eng::Vec2{c.x, c.y - 1.0f});
    input.MoveTo(below);
    engine.Frame(frame);
    input.ReleaseAt(below);
  } else {
    input.ReleaseAt(screen);
  }
  engine.Frame(frame);
  return taken;
}
