/*
 * Flies arrows from one point towards the edges of the board and cleans up after itself. Make
 * builds the arrows under the animation's object, where they share its position and scale;
 * StartAni moves them over to the board and starts one tween for each. Update measures the age and
 * destroys the object together with its arrows at the end of its life. Nothing moves or expires
 * until StartAni is called.
 */
#include "game/board/bricks/exploders/SpecialBombAni.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/board/BrickRender.h"
#include "game/framework/Palette.h"

using namespace eng;

namespace {

// Degrees counter-clockwise from the x axis, along which an arrow is drawn; Right is the default,
// 0.
float AngleOf(SpecialBombAni::ArrowDirector d) {
  switch (d) {
    case SpecialBombAni::ArrowDirector::Top: return 90;
    case SpecialBombAni::ArrowDirector::Bottom: return -90;
    case SpecialBombAni::ArrowDirector::Left: return 180;
    default: return 0;
  }
}

void Shape(GameObject* on, SpriteShape shape, Vec2 centre, Vec2 size, Color c, int order) {
  auto* s = on->AddComponent<SpriteRenderer>(shape, size, c);
  s->offset = centre;
  s->sortingLayer = BrickRender::kEffectSortingLayer;
  s->sortingOrder = order;
}

// One arrow pointing along its x axis: a spark trail, a shaft and a head, in cell-sized world units.
GameObject* MakeArrow(Transform* parent, SpecialBombAni::ArrowDirector dir) {
  GameObject* arrow = GameObject::Create("Arrow", parent);
  arrow->transform()->SetLocalRotation(AngleOf(dir));
  Shape(arrow, SpriteShape::Quad, {-0.28f, 0}, {0.36f, 0.05f}, Palette::ArrowTrail, 0);
  Shape(arrow, SpriteShape::Quad, {-0.02f, 0}, {0.3f, 0.09f}, Palette::ArrowShaft, 1);
  GameObject* head = GameObject::Create("Head", arrow->transform());
  head->transform()->SetLocalPosition({0.14f, 0, 0});
  // A square turned by 45 degrees stands on its corner. Its half diagonal is about 0.12, so the
  // tip reaches x = 0.26, well past the shaft's end at 0.13.
  head->transform()->SetLocalRotation(45);
  Shape(head, SpriteShape::Quad, {0, 0}, {0.17f, 0.17f}, Palette::ArrowHead, 2);
  return arrow;
}

}  // namespace

// The caller may still scale the object before StartAni, as FirecrackerBrick does; the arrows
// follow while they are its children.
SpecialBombAni* SpecialBombAni::Make(Transform* parent, Vec3 localPosition, const std::vector<ArrowDirector>& dirs) {
  GameObject* go = GameObject::Create("SpecialBombAni", parent);
  go->transform()->SetLocalPosition(localPosition);
  auto* ani = go->AddComponent<SpecialBombAni>();
  for (ArrowDirector d : dirs) ani->specialBombAniDataLis.push_back({d, MakeArrow(go->transform(), d)});
  return ani;
}

// Changes one coordinate and keeps the others, so an arrow stays on its own row or column. The
// result is in the board's local space.
Vec3 SpecialBombAni::TargetOf(ArrowDirector dir, Vec3 p) {
  switch (dir) {
    case ArrowDirector::Top: return {p.x, kFarEdge, p.z};
    case ArrowDirector::Bottom: return {p.x, -kFarEdge, p.z};
    case ArrowDirector::Left: return {-kFarEdge, p.y, p.z};
    case ArrowDirector::Right: return {kFarEdge, p.y, p.z};
    default: return p;
  }
}

void SpecialBombAni::StartAni() {
  started_ = true;
  age_ = 0;
  Transform* board = transform()->parent();
  for (auto& a : specialBombAniDataLis) {
    if (!a.specialBombObj || a.dir == ArrowDirector::None) continue;
    Transform* t = a.specialBombObj->transform();
    // Moved to the board with its world placement kept, so the arrow does not jump and its local
    // position can be compared with the board's edges.
    t->SetParent(board, true);
    Vec3 to = TargetOf(a.dir, t->localPosition());
    Vec2 toWorld = board ? board->TransformPoint(Vec2(to)) : Vec2(to);
    // Distance is measured in world units, so arrows fly equally fast whatever the board's scale:
    // 6 units at a speed of 12 take 0.5 seconds. The lower limit prevents a division by zero.
    float time = Vec2::Distance(toWorld, Vec2(t->position())) / std::max(flySpeed, 0.001f);
    ++flying_;
    // The tween can outlast both objects, so its callback holds weak references and checks them
    // before use.
    Weak<SpecialBombAni> self(this);
    Weak<GameObject> arrow(a.specialBombObj);
    DOLocalMove(t, to, time).SetEase(Ease::Linear).SetTarget(t).OnComplete([self, arrow] {
      SpecialBombAni* s = self.get();
      if (!s) return;
      --s->flying_;
      if (GameObject* o = arrow.get()) {
        o->SetActive(false);
        // Back under the animation, a landed arrow is destroyed along with it and is not taken for
        // one still out on the board.
        o->transform()->SetParent(s->transform(), false);
      }
    });
  }
}

void SpecialBombAni::Update() {
  if (!started_) return;
  Engine::RequestNextFrame();
  age_ += Time::deltaTime();
  // The end depends on age alone, not on the arrows having landed.
  if (age_ >= kLifeTime) {
    // Arrows still out on the board go with it.
    for (auto& a : specialBombAniDataLis)
      if (a.specialBombObj && a.specialBombObj->transform()->parent() != transform()) Destroy(a.specialBombObj);
    // The list is emptied and the flag cleared before the object goes, so a further Update would
    // not touch destroyed arrows.
    specialBombAniDataLis.clear();
    started_ = false;
    Destroy(gameObject());
  }
}
