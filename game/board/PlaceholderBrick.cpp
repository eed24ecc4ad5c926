#include "game/board/PlaceholderBrick.h"

#include "game/board/BrickRender.h"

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

void PlaceholderBrick::SetSortLayer(int layer) {
  // Keeps the row's order among holders, far below the bricks' bands.
  BrickBase::SetSortLayer(kGroundOrder + layer);
}
