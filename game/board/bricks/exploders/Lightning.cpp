/*
 * A brick that strikes others when hit as well as when it dies. A hit lights the bolt, starts a
 * countdown and strikes at once; Update switches the bolt back when the time is up. A death
 * reaches the same BombOther through AfterDie.
 */
#include "game/board/bricks/exploders/Lightning.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/board/BrickPainter.h"
#include "game/board/BrickRender.h"
#include "game/board/LightningStrike.h"

// Timer, target list and bolt are reset here, so a brick set up again does not start lit or keep
// the bricks of an old strike.
void Lightning::InitInfo(const BrickData& info) {
  _injureResult = InjureResult{false};
  BrickBase::InitInfo(info);
  lightningTimer = 0;
  randomBrickList.clear();
  ShowSprite(0);
}

void Lightning::ShowInjuredEffect(const DamageInfo& info) {
  BrickBase::ShowInjuredEffect(info);
  ShowSprite(1);
  // A hit while the bolt is still lit sets the full 0.5 seconds again; times do not add up.
  lightningTimer = lightningDuration;
  eng::Engine::RequestNextFrame();
  BombOther();
}

void Lightning::Update() {
  if (lightningTimer <= 0) return;
  // Asks for another frame while lit, so the countdown goes on when nothing else moves.
  eng::Engine::RequestNextFrame();
  lightningTimer -= eng::Time::deltaTime();
  if (lightningTimer <= 0) ShowSprite(0);
}

// Empty entries are skipped, so this can be called before BuildLook has made the bolts.
void Lightning::ShowSprite(int index) {
  for (int i = 0; i < 2; ++i)
    if (lightningSprites[i]) lightningSprites[i]->SetActive(i == index);
}

// The list is emptied before the zone check, so without a zone no targets of an earlier strike
// remain.
void Lightning::BombOther() {
  randomBrickList.clear();
  if (!zone) return;
  randomBrickList = LightningStrike::GetRandomAttackBricks(*zone);
  LightningStrike::StrikeAll(transform(), randomBrickList);
}

void Lightning::BuildLook() {
  BrickBase::BuildLook();
  // A zigzag bolt over the number: dark at rest, white in a glow while lit.
  const eng::Vec2 joints[] = {{0.12f, 0.42f}, {-0.07f, 0.17f}, {0.08f, 0.17f}, {-0.1f, -0.08f}};
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* bolt = eng::GameObject::Create(i == 0 ? "Bolt" : "BoltLit", Body()->transform());
    lightningSprites[i] = bolt;
    if (i == 1) BrickPainter::Circle(*brickRender, bolt, {0.01f, 0.17f}, 0.5f, Palette::BoltGlow);
    for (int k = 0; k + 1 < 4; ++k) {
      eng::Vec2 a = joints[k], b = joints[k + 1], d = b - a;
      eng::GameObject* g = eng::GameObject::Create("Segment", bolt->transform());
      // Each segment sits at the midpoint of its two joints and is turned along them; 57.29
      // converts radians to degrees. From (0.12, 0.42) to (-0.07, 0.17) the midpoint is (0.025,
      // 0.295).
      g->transform()->SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
      g->transform()->SetLocalRotation(std::atan2(d.y, d.x) * 57.2957795f);
      // The extra 0.08 of length makes neighbouring segments overlap, which closes the gaps at the
      // bends.
      BrickPainter::Quad(*brickRender, g, {0, 0}, {d.Length() + 0.08f, 0.09f}, i == 0 ? Palette::BoltIdle : Palette::BoltLit);
    }
  }
  BrickPainter::PlaceNumber(lifeText, BrickPainter::kNumberHeight * 0.76f, {0, -0.24f});
}
