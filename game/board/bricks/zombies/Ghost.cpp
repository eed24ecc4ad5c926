/*
 * Runs a translucent zombie that balls hurt while flying through. Injured takes the damage and
 * leaves the outcome to ResolveHit; PlayDieAnimation fades the whole brick and calls AfterDie at
 * the end. BuildLook puts the sheet on its own object, which LateUpdate bobs up and down while the
 * shadow stays on the ground.
 */
#include "game/board/bricks/zombies/Ghost.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/framework/SoundHelper.h"

void Ghost::InitInfo(const BrickData& info) {
  BrickBase::InitInfo(info);
  _injureResult = InjureResult{true};
  // Spreads ghosts over seven starting points so neighbours do not bob in step: id 9 starts 2/7 of
  // the way through a cycle.
  phase_ = static_cast<float>(id % 7) / 7.0f;
  // The death fade leaves alpha at 0, so a ghost used again has to be made visible here.
  if (brickRender) brickRender->SetAlpha(1);
}

std::optional<InjureResult> Ghost::Injured(const DamageInfo& info) {
  // A ghost already dying takes no more damage, yet still gives the same answer, so balls treat it
  // alike during the fade.
  if (state != EState::Die) {
    SoundHelper::MonsterHit();
    life -= info.Attck;
    ResolveHit(info);
  }
  return _injureResult;
}

void Ghost::PlayDieAnimation() {
  ShowDeadLook();
  // With nothing to fade, the death must still finish, so AfterDie runs at once.
  if (!brickRender) {
    AfterDie();
    return;
  }
  // The sheet and its shadow fade away together.
  KillTweens(true);
  eng::DOValue(brickRender->alpha, 0, kFadeTime, [this](float a) { brickRender->SetAlpha(a); })
      .SetEase(eng::Ease::Linear)
      .SetTarget(brickRender)
      .OnComplete([this] { AfterDie(); });
}

void Ghost::BuildLook() {
  // A shadow on the ground, and above it one sheet with a round top (one shape, so the translucency
  // is even), two dark eyes and a small round mouth.
  shadowRenderer = Body()->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, eng::Vec2{0.56f, 0.1f},
                                                              Palette::GhostShadow, 0.05f);
  shadowRenderer->offset = {0, -0.42f};
  brickRender->SetTint(shadowRenderer, Palette::GhostShadow);
  float_ = eng::GameObject::Create("Sheet", Body()->transform());
  eng::GameObject* s = float_;
  // The radius 0.37 is half the width 0.74, which makes the top a full half circle; the two
  // corners set below get a small radius instead.
  bodyShape = s->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, eng::Vec2{0.74f, 0.78f}, Palette::GhostBody, 0.37f);
  bodyShape->offset = {0, 0.02f};
  bodyShape->cornerRadii[0] = bodyShape->cornerRadii[1] = 0.1f;
  brickRender->SetTint(bodyShape, Palette::GhostBody);
  // ApplyLook tints just the parts listed here, so eyes, mouth and shadow keep their own colours.
  sheet_.push_back(bodyShape);
  for (float x : {-0.14f, 0.14f}) {
    auto* eye = s->AddComponent<eng::SpriteRenderer>(eng::SpriteShape::RoundedRect, eng::Vec2{0.12f, 0.17f}, Palette::GhostEye, 0.06f);
    eye->offset = {x, 0.16f};
    brickRender->SetTint(eye, Palette::GhostEye);
  }
  BrickPainter::Circle(*brickRender, s, {0, 0.02f}, 0.08f, Palette::GhostEye);
  BrickPainter::PlaceNumber(lifeText, BrickPainter::kNumberHeight * 0.72f, {0, -0.2f});
}

void Ghost::ApplyLook() {
  if (!brickRender) return;
  // Pale, with a hint of its colour.
  const eng::Color tint = data.brickColor == BrickColor::None
                              ? Palette::GhostBody
                              : eng::Color::Lerp(Palette::GhostBody, BrickPainter::BrickTint(data.brickColor), 0.35f)
                                    .WithAlpha(kBodyAlpha);
  for (auto* part : sheet_) brickRender->SetTint(part, tint);
}

void Ghost::LateUpdate() {
  if (!float_ || state == EState::Die) return;
  // Measured in cycles: with phase 0, 0.45 seconds is a quarter of the 1.8 second period, where
  // the sheet is at its highest, 0.04 up.
  const float t = static_cast<float>(eng::Time::time()) / kFloatPeriod + phase_;
  float_->transform()->SetLocalPosition(eng::Vec3{0, kFloatHeight * std::sin(2 * eng::kPi * t), 0});
  eng::Engine::RequestNextFrame();
}
