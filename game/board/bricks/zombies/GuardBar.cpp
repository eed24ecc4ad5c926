/*
 * Provides a pooled bar that shields one side of a zombie. Take and Give move bars out of and into
 * the pool, and Make builds one lying along the bottom edge. SetRotate turns just the drawing;
 * which side blocks is decided in CanBeAttack from the type field, so the two must agree.
 * LateUpdate copies the zombie's alpha onto the bar.
 */
#include "game/board/bricks/zombies/GuardBar.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickRender.h"
#include "game/board/BrickZone.h"
#include "game/cannon/BallBase.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/Palette.h"

GuardBar* GuardBar::Take(eng::Transform* parent) {
  ObjectPool<GuardBar>::AddObjectPrefab(kPoolName, &GuardBar::Make);
  return ObjectPool<GuardBar>::PopObject(kPoolName, parent);
}

// Counterpart of Take: a bar handed out there comes back here for reuse.
void GuardBar::Give(GuardBar* bar) { ObjectPool<GuardBar>::PushObject(kPoolName, bar); }

eng::GameObject* GuardBar::Make(eng::GameObject* parent) {
  eng::GameObject* go = eng::GameObject::Create(kPoolName, parent ? parent->transform() : nullptr);
  auto* bar = go->AddComponent<GuardBar>();
  // The shapes sit off-centre on this child, so turning it about the cell's middle swings the bar
  // to another edge.
  eng::GameObject* turn = eng::GameObject::Create("Root", go->transform());
  bar->root = turn->transform();
  // Along the bottom edge, a little proud of the body: a shadowed plate, its face and three rivets.
  auto add = [&](int i, eng::SpriteShape shape, eng::Vec2 at, eng::Vec2 size, eng::Color c, float radius) {
    auto* s = turn->AddComponent<eng::SpriteRenderer>(shape, size, c, radius);
    s->offset = at;
    // The original colour is kept beside the shape, because LateUpdate overwrites the shape's own.
    bar->shapes_[i] = {s, c};
  };
  add(0, eng::SpriteShape::RoundedRect, {0, -0.43f}, {1.0f, 0.2f}, Palette::GuardBarEdge, 0.08f);
  add(1, eng::SpriteShape::RoundedRect, {0, -0.42f}, {0.94f, 0.13f}, Palette::GuardBar, 0.05f);
  for (int i = 0; i < 3; ++i)
    add(2 + i, eng::SpriteShape::Circle, {-0.3f + 0.3f * i, -0.42f}, {0.06f, 0.06f}, Palette::GuardBarEdge, 0);
  return go;
}

void GuardBar::SetRotate(GuardBarType barType, float time) {
  float deg;
  switch (barType) {
    case GuardBarType::Top: deg = 180; break;
    // Positive angles turn anticlockwise, so 90 carries the bar from the bottom to the right edge.
    case GuardBarType::Right: deg = 90; break;
    case GuardBarType::Bottom: deg = 0; break;
    case GuardBarType::Left: deg = -90; break;
    default: return;
  }
  if (time > 0)
    eng::DOLocalRotate(root, deg, time);
  else
    root->SetLocalRotation(deg);
}

bool GuardBar::Accepts(GuardBarType barType, eng::Vec2 ball, eng::Vec2 c, float h) {
  switch (barType) {
    case GuardBarType::Top: return ball.y < c.y + h;
    case GuardBarType::Right: return ball.x < c.x + h;
    case GuardBarType::Bottom: return ball.y > c.y - h;
    case GuardBarType::Left: return ball.x > c.x - h;
    default: return false;
  }
}

bool GuardBar::CanBeAttack(const DamageInfo& info) const {
  if (!info.HitObj || !brickBase) return false;  // lasers and lightning do not get past it (a blast kills without a hit)
  // Without a zone the zombie's own scale serves as the cell size.
  const float cell = brickBase->zone ? brickBase->zone->CellSize() : brickBase->transform()->localScale().x;
  return Accepts(type, info.HitObj->transform()->position().xy(), brickBase->transform()->position().xy(), cell / 2);
}

void GuardBar::LateUpdate() {
  // Fades in and out with its zombie.
  const float a = brickBase && brickBase->brickRender ? brickBase->brickRender->alpha : 1.0f;
  // Multiplies the stored base alpha, not the current one, so a steady 0.5 stays at half instead
  // of shrinking each frame.
  for (auto& s : shapes_)
    if (s.shape) s.shape->color = s.base.WithAlpha(s.base.a * a);
}
