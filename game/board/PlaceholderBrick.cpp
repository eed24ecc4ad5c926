#include "game/board/PlaceholderBrick.h"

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
