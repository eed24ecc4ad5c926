/*
 * Draws a round steel wheel and spins its spokes when a ball hits it. The spokes hang on an object
 * of their own, so the tween started in Injured turns them while body and collider stay still.
 * InitInfo stops any spin left over and sets the spokes straight.
 */
#include "game/board/bricks/shaped/RotateBrick.h"

#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"

void RotateBrick::AddColliders(eng::GameObject* root) { root->AddComponent<eng::CircleCollider2D>()->SetRadius(kRadius); }

void RotateBrick::InitInfo(const BrickData& info) {
  mustDie = false;
  BrickBase::InitInfo(info);
  _injureResult = InjureResult{false};
  if (spokes_) {
    if (auto* tm = eng::TweenManager::Find()) tm->Kill(spokes_->transform());
    spokes_->transform()->SetLocalRotation(0);
  }
}

std::optional<InjureResult> RotateBrick::Injured(const DamageInfo& info) {
  ShowInjuredEffect(info);
  if (spokes_ && info.HitObj) {
    // Half a turn, easing out; a blow during a spin carries on from where the spokes are.
    eng::Transform* t = spokes_->transform();
    // The old tween must go first, or two would drive the same rotation. Struck at -90 in
    // mid-spin, the spokes now head for -270.
    if (auto* tm = eng::TweenManager::Find()) tm->Kill(t);
    eng::DOLocalRotate(t, t->localRotation() - 180.f, kSpinTime).SetEase(eng::Ease::OutQuad);
  }
  return _injureResult;
}

void RotateBrick::BuildLook() {
  // The drawn diameter is twice kRadius, so the rim matches the collider.
  bodyShape = BrickPainter::Circle(*brickRender, Body(), {0, 0}, 2 * kRadius, Palette::Deflector);
  spokes_ = eng::GameObject::Create("Spokes", Body()->transform());
  for (int i = 0; i < 3; ++i) {
    eng::GameObject* arm = eng::GameObject::Create("Spoke", spokes_->transform());
    // Each bar runs through the centre, so three at 0, 60 and 120 degrees make six arms.
    arm->transform()->SetLocalRotation(60.f * i);
    BrickPainter::Quad(*brickRender, arm, {0, 0}, {0.66f, 0.07f}, Palette::DeflectorHub);
  }
  // Marks one arm. Without it the six arms would look the same after half a turn.
  BrickPainter::Circle(*brickRender, spokes_, {0.27f, 0}, 0.09f, Palette::IronHint);
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.2f, Palette::DeflectorHub);
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.08f, Palette::IronHint);
}

void RotateBrick::ApplyLook() { brickRender->SetTint(bodyShape, Palette::Deflector); }
