/*
 * Turns each ball hit into one shot and keeps the emitter's glow in step with it. Injured marks
 * the laser used, starts the glow and calls the subclass's LaserInjure, which uses ShowBeam and
 * InjureAll for its lines. Update fades the glow in and out on its own timer, apart from the beam
 * effects. OnBallsDown later removes a laser that has fired.
 */
#include "game/board/bricks/pickups/LaserBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Life.h"
#include "engine/core/Time.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/effects/EliminateLineEffect.h"
#include "game/framework/BaseEffect.h"
#include "game/framework/SoundHelper.h"

void LaserBase::InitInfo(const BrickData& info) {
  mustDie = false;
  BrickBase::InitInfo(info);
  _injureResult = InjureResult{true};
  showLaser = false;
  effectTimer = 0;
  used_ = false;
  SetBeam(false);
  beamAlpha_ = 0;
  // With beamAlpha_ already at its target of 0, Update returns early and would not hide bars left
  // visible, so they are hidden here.
  for (auto* p : laserParticales) brickRender->SetShapeVisible(p, false);
}

std::optional<InjureResult> LaserBase::Injured(const DamageInfo& info) {
  // Only a hit that carries a ball fires. InjureAll passes null, so a laser standing in a line,
  // this one included, is not set off by the shot.
  if (info.HitObj && state != EState::Die) {
    used_ = true;
    ShowInjuredEffect(info);
    LaserInjure();
  }
  return _injureResult;
}

void LaserBase::ShowInjuredEffect(const DamageInfo&) {
  // Each hit restarts the full second, but the sound plays only when the glow was off, so a quick
  // volley sounds once.
  effectTimer = kBeamTime;
  if (!laserParticales.empty() && !showLaser) {
    SetBeam(true);
    SoundHelper::Laser();
  }
}

void LaserBase::SetBeam(bool on) { showLaser = on; }

void LaserBase::Update() {
  // The glow follows the beam: in over 0.5 s while it is on, out over 0.5 s after.
  if (showLaser) {
    effectTimer -= eng::Time::deltaTime();
    if (effectTimer <= 0) SetBeam(false);
  }
  float target = showLaser ? 1.f : 0.f;
  if (beamAlpha_ == target) return;
  float step = eng::Time::deltaTime() / kBeamFade;
  // A frame of 0.1 s moves the alpha by 0.2. The clamp makes it meet the target exactly, which the
  // equality test above relies on to stop.
  beamAlpha_ = showLaser ? std::min(1.f, beamAlpha_ + step) : std::max(0.f, beamAlpha_ - step);
  for (auto* p : laserParticales) {
    brickRender->SetShapeVisible(p, beamAlpha_ > 0);
    brickRender->SetTint(p, Palette::LaserGlow.WithAlpha(Palette::LaserGlow.a * beamAlpha_));
  }
  eng::Engine::RequestNextFrame();
}

void LaserBase::InjureAll(const std::vector<BrickBase*>& bricks) {
  // A hit may kill and replace bricks of the list: only the ones still alive take their point.
  std::vector<eng::Weak<BrickBase>> alive(bricks.begin(), bricks.end());
  // The weak handle covers bricks destroyed by an earlier hit, and the inPool test those that were
  // recycled but still exist.
  for (auto& w : alive)
    if (BrickBase* b = w.get(); b && b->state != EState::Die && !b->inPool) b->Injured({1, nullptr});
}

void LaserBase::ShowBeam(bool horizontal) {
  if (!zone) return;
  eng::Vec3 at = transform()->position();
  // The beam keeps the laser's own row or column and is centred on the play area along the other
  // axis: a left edge of -3 and a width of 6 put x at 0.
  if (horizontal)
    at.x = zone->gameAreaLeftBottom.x + zone->gameAreaSize.x / 2;
  else
    at.y = zone->gameAreaLeftBottom.y + zone->gameAreaSize.y / 2;
  eng::Weak<EliminateLineEffect>& slot = beams_[horizontal ? 0 : 1];
  EliminateLineEffect* beam = slot.get();
  // The remembered effect may be gone, switched off or in use by another laser; in each case a new
  // one is prepared and claimed through owner.
  if (!beam || beam->owner != this || !beam->gameObject()->activeSelf()) {
    beam = dynamic_cast<EliminateLineEffect*>(
        GameEffectManager::Instance().PrepareEffect(EliminateLineEffect::kName, at, zone->CellSize()));
    slot = beam;
    if (!beam) return;
    beam->owner = this;
  } else {
    beam->transform()->SetPosition(at);
  }
  beam->Play();
  beam->transform()->SetRotation(horizontal ? 0.f : 90.f);
}

void LaserBase::OnBallsDown(AppEvent&) {
  if (!used_ || state == EState::Die) return;
  used_ = false;
  OnDie();  // scores
}

// Hands the brick straight back to the zone, with no animation in between.
void LaserBase::PlayDieAnimation() {
  SetLifeTextVisible(false);
  if (zone) zone->RecycleBrick(this);
}

void LaserBase::ReturnMemento(const Memento& memento) {
  used_ = false;
  BrickBase::ReturnMemento(memento);
}

void LaserBase::BuildEmitter(bool horizontal, bool vertical) {
  // A dark round emitter with a bright core and a bar along each line it fires.
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.84f, Palette::LaserHousing);
  // The list holds only the glow bars made below, which Update fades. The thinner beam bars and
  // the core stay out of it and keep their tint.
  laserParticales.clear();
  if (horizontal) laserParticales.push_back(BrickPainter::Quad(*brickRender, Body(), {0, 0}, {1.0f, 0.3f}, Palette::LaserGlow));
  if (vertical) laserParticales.push_back(BrickPainter::Quad(*brickRender, Body(), {0, 0}, {0.3f, 1.0f}, Palette::LaserGlow));
  if (horizontal) BrickPainter::Quad(*brickRender, Body(), {0, 0}, {0.7f, 0.12f}, Palette::LaserBeam);
  if (vertical) BrickPainter::Quad(*brickRender, Body(), {0, 0}, {0.12f, 0.7f}, Palette::LaserBeam);
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.32f, Palette::LaserBeam);
  BrickPainter::Circle(*brickRender, Body(), {0, 0}, 0.16f, Palette::White);
}
