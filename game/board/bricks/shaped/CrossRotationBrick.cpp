/*
 * Gives balls a fixed cross to bounce off while only its drawing turns. The colliders sit on the
 * brick and its "Arm" child, whereas Injured rotates the separate "Cross" object under the body.
 * restAngle_ holds the angle the drawing is heading for, so blows that come during a turn add up
 * instead of being lost.
 */
#include "game/board/bricks/shaped/CrossRotationBrick.h"

#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"

void CrossRotationBrick::AddColliders(eng::GameObject* root) {
  root->AddComponent<eng::BoxCollider2D>()->SetSize({kArmWidth, kArmLength});
  // Awake looks the child up by this name, so the two strings must stay the same.
  eng::GameObject* arm = eng::GameObject::Create("Arm", root->transform());
  arm->SetLayer(root->layer());
  arm->AddComponent<eng::BoxCollider2D>()->SetSize({kArmLength, kArmWidth});
}

void CrossRotationBrick::Awake() {
  if (eng::Transform* t = transform()->Find("Arm")) arm_ = t->gameObject()->GetComponent<eng::Collider2D>();
  BrickBase::Awake();
}

void CrossRotationBrick::InitInfo(const BrickData& info) {
  mustDie = false;
  BrickBase::InitInfo(info);
  _injureResult = InjureResult{false};
  // OnDie switches the level bar's collider off, so a brick used again needs it back on.
  if (arm_) arm_->SetEnabled(true);
  restAngle_ = 0;
  if (cross_) {
    // A turn still running would go on rotating the cross after the reset.
    if (auto* tm = eng::TweenManager::Find()) tm->Kill(cross_->transform());
    cross_->transform()->SetLocalRotation(0);
  }
}

std::optional<InjureResult> CrossRotationBrick::Injured(const DamageInfo& info) {
  ShowInjuredEffect(info);
  if (cross_ && info.HitObj) {
    // Each blow adds a quarter turn to where the cross will come to rest.
    eng::Transform* t = cross_->transform();
    if (auto* tm = eng::TweenManager::Find()) tm->Kill(t);
    restAngle_ -= 90.f;
    // Keeps the angle within one turn. From a rest of -270 a blow gives -360, which becomes 0; a
    // cross standing at -270 is moved to 90, looks the same, and still has a quarter to go.
    if (restAngle_ <= -360.f) {
      restAngle_ += 360.f;
      t->SetLocalRotation(t->localRotation() + 360.f);
    }
    eng::DOLocalRotate(t, restAngle_, kTurnTime).SetEase(eng::Ease::OutQuad);
  }
  return _injureResult;
}

void CrossRotationBrick::OnDie() {
  BrickBase::OnDie();
  // The level bar's collider is on a child object, so it is switched off separately.
  if (arm_) arm_->SetEnabled(false);
}

void CrossRotationBrick::BuildLook() {
  cross_ = eng::GameObject::Create("Cross", Body()->transform());
  // Both bars use the same lengths as the colliders in AddColliders; change them together or balls
  // will bounce off something other than what is drawn.
  bodyShape = BrickPainter::Body(*brickRender, cross_, Palette::Deflector, {kArmWidth, kArmLength});
  bodyShape->cornerRadius = kArmWidth * 0.45f;
  auto* level = BrickPainter::Body(*brickRender, cross_, Palette::Deflector, {kArmLength, kArmWidth});
  level->cornerRadius = kArmWidth * 0.45f;
  bars_ = {bodyShape, level};
  // Bolt heads at the ends of one bar show the turn; the hub holds the bars together.
  BrickPainter::Circle(*brickRender, cross_, {0, 0.34f}, 0.1f, Palette::IronHint);
  BrickPainter::Circle(*brickRender, cross_, {0, -0.34f}, 0.1f, Palette::DeflectorHub);
  BrickPainter::Circle(*brickRender, cross_, {0, 0}, 0.2f, Palette::DeflectorHub);
}

void CrossRotationBrick::ApplyLook() {
  for (auto* b : bars_) brickRender->SetTint(b, Palette::Deflector);
}
