#include "game/board/bricks/mechanisms/KeyBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/mechanisms/LockBrick.h"

void KeyBrick::InitInfo(const BrickData& info) {
  lockBrick = nullptr;
  BrickBase::InitInfo(info);
}

void KeyBrick::OnDie() {
  if (state == EState::Die) return;
  // The lock is claimed now, before the board hears of the death: its clear check must count the
  // brick the lock is about to let out, and a second key of the colour dying in the same flight
  // must look for another lock.
  lockBrick = nullptr;
  if (zone)
    for (BrickBase* b : zone->GetAllActivationBricks()) {
      auto* lock = dynamic_cast<LockBrick*>(b);
      if (lock && lock->Color() == Color() && lock->Claimable()) {
        lockBrick = lock;
        lock->keyBrick = this;
        break;
      }
    }
  mark_.Mark(zone);
  BrickBase::OnDie();
}

void KeyBrick::AfterDie() {
  if (!lockBrick || !mark_.Current(zone) || lockBrick->keyBrick != this) {
    lockBrick = nullptr;
    BrickBase::AfterDie();
    return;
  }
  // Flies over every brick to its lock.
  SetSortLayer(kFlightOrder);
  eng::DOJump(transform(), lockBrick->transform()->position(), kJumpPower, 1, kJumpTime)
      .SetEase(eng::Ease::Linear)
      .OnComplete([this] { Land(); });
}

void KeyBrick::Land() {
  LockBrick* lock = lockBrick;
  lockBrick = nullptr;
  // A board started anew meanwhile has no lock of this key's.
  const bool opens = lock && mark_.Current(zone) && lock->keyBrick == this;
  BrickBase::AfterDie();  // back to the pool, bursting where it landed
  if (opens) lock->Unlock();
}

void KeyBrick::Dispose() {
  if (lockBrick && lockBrick->keyBrick == this) lockBrick->keyBrick = nullptr;
  lockBrick = nullptr;
  BrickBase::Dispose();
}

void KeyBrick::BuildLook() {
  // The brick's colour with a white key across its top half: a ring bow, a shaft, two teeth.
  BrickBase::BuildLook();
  BrickPainter::Circle(*brickRender, Body(), {-0.2f, 0.2f}, 0.28f, Palette::White);
  ringHole_ = BrickPainter::Circle(*brickRender, Body(), {-0.2f, 0.2f}, 0.12f, Palette::Colourless);
  BrickPainter::Quad(*brickRender, Body(), {0.08f, 0.2f}, {0.36f, 0.08f}, Palette::White);
  BrickPainter::Quad(*brickRender, Body(), {0.2f, 0.12f}, {0.06f, 0.1f}, Palette::White);
  BrickPainter::Quad(*brickRender, Body(), {0.1f, 0.13f}, {0.05f, 0.08f}, Palette::White);
  BrickPainter::PlaceNumber(lifeText, 0.34f, {0, -0.17f});
}

void KeyBrick::ApplyLook() {
  BrickBase::ApplyLook();
  if (ringHole_) brickRender->SetTint(ringHole_, BrickPainter::BrickTint(data.brickColor));
}
