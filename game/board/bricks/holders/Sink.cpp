/*
 * Hides the brick in InSideBrick by deactivating its whole game object, and activates it again on
 * either way out, BrickExit or BrickLeft.
 */
#include "game/board/bricks/holders/Sink.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"

void Sink::BrickEnter() {
  if (InSideBrick) InSideBrick->gameObject()->SetActive(false);
}

void Sink::BrickExit() {
  if (InSideBrick) InSideBrick->gameObject()->SetActive(true);
  // Cleared only after the brick is shown, as the pointer is needed for that; Burrow::ExitCell
  // takes an empty holder as free.
  InSideBrick = nullptr;
}

void Sink::BrickLeft(BrickBase* brick) {
  if (brick) brick->gameObject()->SetActive(true);
}

void Sink::BuildLook() {
  // A basin: a steel rim round a dark bowl with its drain in the middle.
  bodyShape = BrickPainter::Body(*brickRender, Body(), Palette::SinkRim);
  auto* bowl = BrickPainter::Body(*brickRender, Body(), Palette::SinkBasin, {0.72f, 0.72f});
  bowl->cornerRadius = 0.14f;
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.2f, Palette::SinkDrain);
  // At 0.16 wide the bar stays within the 0.2 drain.
  BrickPainter::Quad(*brickRender, Body(), {0, 0}, {0.16f, 0.03f}, Palette::SinkRim);
}
