/*
 * Paints the bomb from circles and quads of fixed proportions, so one drawing serves a whole cell
 * as well as a small bomb on a head.
 */
#include "game/board/bricks/exploders/BombPainter.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/framework/Palette.h"

namespace BombPainter {

// Every offset and size is a fraction of s, added to c where it is a position: with s = 0.5 the
// shine is 0.11 wide and lies 0.085 left of and above c.
void Draw(BrickRender& render, eng::GameObject* on, eng::Vec2 c, float s) {
  BrickPainter::Circle(render, on, c, s, Palette::BombShell);
  BrickPainter::Circle(render, on, {c.x - 0.17f * s, c.y + 0.17f * s}, 0.22f * s, Palette::BombShine);
  // Cap and fuse towards the upper right, the spark at its tip.
  BrickPainter::Quad(render, on, {c.x + 0.3f * s, c.y + 0.42f * s}, {0.26f * s, 0.2f * s}, Palette::BombShell);
  BrickPainter::Quad(render, on, {c.x + 0.4f * s, c.y + 0.58f * s}, {0.07f * s, 0.2f * s}, Palette::BombFuse);
  BrickPainter::Quad(render, on, {c.x + 0.5f * s, c.y + 0.68f * s}, {0.2f * s, 0.07f * s}, Palette::BombFuse);
  BrickPainter::Circle(render, on, {c.x + 0.62f * s, c.y + 0.68f * s}, 0.2f * s, Palette::BombSpark);
  BrickPainter::Circle(render, on, {c.x + 0.62f * s, c.y + 0.68f * s}, 0.09f * s, Palette::White);
}

}  // namespace BombPainter
