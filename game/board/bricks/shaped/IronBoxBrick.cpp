/*
 * Keeps iron's set-up and scoreless death but changes its hit result, its look and the way it
 * leaves. Both death steps go to the pool directly, in place of the inherited ones.
 */
#include "game/board/bricks/shaped/IronBoxBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"

void IronBoxBrick::InitInfo(const BrickData& info) {
  IronBrick::InitInfo(info);
  // Set after the iron set-up so that this result is the one that stands.
  _injureResult = InjureResult{false};
}

void IronBoxBrick::PlayDieAnimation() { LeaveToPool(); }

void IronBoxBrick::AfterDie() {
  if (zone) zone->RecycleBrick(this);
}

void IronBoxBrick::BuildLook() {
  // Calls BrickBase rather than IronBrick, which would add its own rivets at 0.3 besides the ones
  // placed at 0.355 below.
  BrickBase::BuildLook();
  // A sunken panel framed by the plate, crossed by two braces, a rivet in each corner of the frame.
  panel_ = BrickPainter::Quad(*brickRender, Body(), {0, 0}, {0.56f, 0.56f}, Palette::IronRivet);
  BrickPainter::Quad(*brickRender, Body(), {0, 0}, {0.5f, 0.5f}, Palette::Iron);
  BrickPainter::Quad(*brickRender, Body(), {0, 0}, {0.5f, 0.07f}, Palette::IronRivet);
  BrickPainter::Quad(*brickRender, Body(), {0, 0}, {0.07f, 0.5f}, Palette::IronRivet);
  BrickPainter::CornerCircles(*brickRender, Body(), 0.355f, 0.09f, Palette::IronRivet);
}

void IronBoxBrick::ApplyLook() { brickRender->SetTint(bodyShape, Palette::Iron); }
