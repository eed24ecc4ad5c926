#include "game/board/PlaceholderBrick.h"

#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"

void PlaceholderBrick::InitInfo(const BrickData& info) {
  BrickBase::InitInfo(info);
  InSideBrick = nullptr;
  if (enableCollider) enableCollider->SetTrigger(true);
}

std::optional<InjureResult> PlaceholderBrick::Injured(const DamageInfo&) { return InjureResult{true}; }

void PlaceholderBrick::Recycle() {
  BrickBase* inside = InSideBrick;
  InSideBrick = nullptr;
  BrickBase::Recycle();
  if (inside) inside->Recycle();
}

void PlaceholderBrick::PlayBornAnim() {
  BrickBase::PlayBornAnim();
  if (StartsWithSubEntry()) TakeSubEntry();
}

void PlaceholderBrick::SetSortLayer(int layer) {
  // Keeps the row's order among holders, far below the bricks' bands.
  BrickBase::SetSortLayer(kGroundOrder + layer);
}

void PlaceholderBrick::TakeSubEntry() {
  if (!data.subBrick || InSideBrick || !zone) return;
  BrickData inner = *data.subBrick;
  if (inner.HasMoreSpace()) return;
  inner.x = posX;
  inner.y = posY;
  BrickBase* brick = zone->CreateSingleBrick(inner);
  if (!brick) return;
  if (dynamic_cast<PlaceholderBrick*>(brick)) {
    brick->Recycle();
    return;
  }
  // Made like any brick of the board, but it stands in the holder instead of taking the cell.
  brick->transform()->SetPosition(transform()->position());
  brick->SetupCharacter(character);
  brick->posX = posX;
  brick->posY = posY;
  brick->PlayBornAnim();
  InSideBrick = brick;
  BrickEnter();
}
