/*
 * A zombie that may carry a pooled bar on one side. InitInfo works out the guarded side from the
 * entry, swaps any earlier bar for a fresh one and slots it into the zombie's draw list. From then
 * on each hit is put to the bar first, and only what the bar lets past reaches the ordinary zombie
 * damage.
 */
#include "game/board/bricks/zombies/GuardBarZombie.h"

#include <algorithm>

#include "game/board/BrickRender.h"
#include "game/board/bricks/zombies/GuardBar.h"
#include "game/board/level/GuardBarActionInfo.h"
#include "game/board/level/NormalZombieTileInfo.h"

// A guard-bar action wins over the brick type, so a shield monster with one guards the action's
// side, not the bottom. An action of type None still counts as a side, and the zombie then gets a
// bar.
std::optional<GuardBarType> GuardBarZombie::GuardedSide(const BrickData& info) {
  if (const auto* tile = dynamic_cast<const NormalZombieTileInfo*>(info.interfaceEntity.get()))
    if (const auto* action = dynamic_cast<const GuardBarActionInfo*>(tile->zombieActionBaseInfo.get())) return action->type;
  if (info.Type() == BrickType::ShieldMonster) return GuardBarType::Bottom;
  return std::nullopt;
}

void GuardBarZombie::ReleaseBar() {
  if (!guardBar) return;
  if (brickRender) {
    brickRender->Remove(guardBar->gameObject());
    brickRender->SetSortLayer(brickRender->sortLayer);
  }
  guardBar->brickBase = nullptr;
  GuardBar::Give(guardBar);
  guardBar = nullptr;
}

void GuardBarZombie::InitInfo(const BrickData& info) {
  ZombieBrick::InitInfo(info);
  // Must come before the early return below, or a zombie remade from an entry without a side would
  // keep its old bar.
  ReleaseBar();
  const std::optional<GuardBarType> side = GuardedSide(info);
  if (!side) return;
  guardBar = GuardBar::Take(transform());
  if (!guardBar) return;
  eng::GameObject* bar = guardBar->gameObject();
  if (brickRender) {
    // Over the body and the face, under the life number.
    auto& groups = brickRender->sortingGroupList;
    // With no life number in the list the search gives the end, and the bar is inserted last.
    auto life = std::find_if(groups.begin(), groups.end(),
                             [this](eng::GameObject* g) { return lifeText && g == lifeText->gameObject(); });
    brickRender->Insert(static_cast<int>(life - groups.begin()), bar);
    brickRender->SetSortLayer(brickRender->sortLayer);
  }
  bar->transform()->SetLocalPosition(eng::Vec3{0, 0, 0});
  bar->transform()->SetLocalScale(1.0f);
  bar->transform()->SetLocalRotation(0);
  guardBar->brickBase = this;
  guardBar->type = *side;
  guardBar->SetRotate(*side, 0);
}

bool GuardBarZombie::CanBeAttack(const DamageInfo& info) { return !guardBar || guardBar->CanBeAttack(info); }

std::optional<InjureResult> GuardBarZombie::Injured(const DamageInfo& info) {
  // The call without arguments asks about the zombie as a whole, the one with `info` about the
  // bar. Hits without a HitObj skip this branch.
  if (info.HitObj && state != EState::Die && CanBeAttack() && !CanBeAttack(info)) {
    // The ball rings off the bar: a sparkle where it touched, no damage, no flash.
    DamageInfo glance = info;
    glance.Attck = 0;
    ShowInjuredEffect(glance);
    return _injureResult;
  }
  return ZombieBrick::Injured(info);
}
