/*
 * Turns the brick's death into planes that each kill one other brick. OnDie marks the death,
 * AfterDie checks the mark and calls BombOther, and BombOther reserves targets with a HitStick and
 * launches the flights. Each flight's completion callback runs Land, which releases the
 * reservation and decides whether the target still dies.
 */
#include "game/board/bricks/exploders/Aircraft.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/board/bricks/exploders/AircraftFlight.h"
#include "game/board/bricks/exploders/HitStick.h"
#include "game/framework/PlayEffectController.h"

namespace {

// Zombies first, then the toughest.
long long TargetKey(const BrickBase& b) { return b.life + (b.Type == BrickType::Normal ? 10000LL : 0LL); }

// The planes fan out: one straight, the others bending to either side.
constexpr float kFanAngles[] = {0.f, 35.f, -35.f};

}  // namespace

void Aircraft::OnDie() {
  // Marked only on the first call, before the base handles the death, so a repeated OnDie does not
  // renew the mark.
  if (state != EState::Die) deathMark_.Mark(zone);
  BrickBase::OnDie();
}

void Aircraft::AfterDie() {
  if (gameObject()->activeSelf() && deathMark_.Current(zone)) BombOther();
  BrickBase::AfterDie();
}

std::vector<BrickBase*> Aircraft::Targets() const {
  std::vector<BrickBase*> out;
  if (!zone) return out;
  // A brick with a HitStick already has a plane on its way, so leaving it out keeps planes from
  // different aircraft off the same target.
  for (BrickBase* b : zone->AllBricks())
    if (b != this && b->Factions() == BrickFactions::Brick && b->State() != EState::Die && !b->GetComponent<HitStick>())
      out.push_back(b);
  // Normal bricks get 10000 added to their life: one with 1 life scores 10001 and goes ahead of
  // another type with 500. Equal scores keep the zone's order.
  std::stable_sort(out.begin(), out.end(), [](BrickBase* a, BrickBase* b) { return TargetKey(*a) > TargetKey(*b); });
  return out;
}

AircraftFlight* Aircraft::LaunchPlane() {
  eng::Transform* board = zone->transform();
  float scale = zone->CellSize();
  // The plane of the effect pool when there is one; else one made here that removes itself on landing.
  auto* flight = dynamic_cast<AircraftFlight*>(
      GameEffectManager::Instance().ShowEffect(AircraftFlight::kName, transform()->position(), board, 1.0f));
  if (!flight) {
    flight = AircraftFlight::Build(nullptr)->GetComponent<AircraftFlight>();
    if (!flight) return nullptr;
  }
  eng::GameObject* go = flight->gameObject();
  if (!flight->recycleCallback) flight->recycleCallback = [go] { eng::Destroy(go); };
  // The plane must last until it lands; the landing callback in BombOther recycles it.
  flight->isAutoRecycle = false;
  flight->transform()->SetParent(board, true);
  flight->transform()->SetLocalScale(scale);
  return flight;
}

void Aircraft::BombOther() {
  if (!zone) return;
  std::vector<BrickBase*> targets = Targets();
  // With bombCount 3 and two possible targets, two planes fly.
  int n = std::min<int>(bombCount, static_cast<int>(targets.size()));
  for (int i = 0; i < n; ++i) {
    BrickBase* target = targets[i];
    target->gameObject()->AddComponent<HitStick>();
    AircraftFlight* flight = LaunchPlane();
    if (!flight) continue;
    PlayEffectController::Instance().Register(flight);
    // The target, plane or zone may be gone by the time the plane lands, so the callback holds
    // them weakly. The landing point is copied at launch and does not follow a target that moves.
    eng::Weak<BrickBase> weakTarget(target);
    eng::Weak<AircraftFlight> weakFlight(flight);
    eng::Weak<BrickZone> weakZone(zone);
    int game = zone->gameIndex;
    eng::Vec2 to(target->transform()->position());
    // The angles repeat after three planes, so a fourth would fly straight again.
    flight->PlayAnim(eng::Vec2(transform()->position()), to, kFanAngles[i % 3], target, [=] {
      Land(weakTarget.get(), weakZone.get(), game, to);
      if (AircraftFlight* f = weakFlight.get()) {
        PlayEffectController::Instance().UnRegister(f);
        f->Recycle();
      }
    });
  }
}

void Aircraft::Land(BrickBase* target, BrickZone* zone, int game, eng::Vec2 at) {
  GameEffectManager::Instance().ShowEffect(kExplosion, {at.x, at.y, 0}, 1.0f);
  if (!target) return;
  HitStick* stick = target->GetComponent<HitStick>();
  if (!stick) return;  // that brick died on the way; the object may serve another brick by now
  // Removed before the remaining checks, so a target that survives the landing can be chosen
  // again.
  eng::Destroy(stick);
  bool sameGame = zone && zone->gameIndex == game;
  if (sameGame && !target->inPool && target->State() != EState::Die && target->CanBeAttack()) target->OnDie();
}

void Aircraft::BuildLook() {
  BrickBase::BuildLook();
  // A plane seen from above, nose up.
  eng::GameObject* body = Body();
  BrickPainter::Quad(*brickRender, body, {0, 0.06f}, {0.7f, 0.14f}, Palette::PlaneWing);
  BrickPainter::Quad(*brickRender, body, {0, -0.28f}, {0.32f, 0.09f}, Palette::PlaneWing);
  BrickPainter::Quad(*brickRender, body, {0, 0}, {0.16f, 0.66f}, Palette::PlaneBody);
  BrickPainter::Circle(*brickRender, body, {0, 0.22f}, 0.1f, Palette::PlaneWindow);
  // The number is set at 0.7 of its usual height and lowered by 0.1, below the cockpit window.
  BrickPainter::PlaceNumber(lifeText, BrickPainter::kNumberHeight * 0.7f, {0, -0.1f});
}
