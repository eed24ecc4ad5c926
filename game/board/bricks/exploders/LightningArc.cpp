/*
 * Builds a bolt of seven loose segments once and lays them out anew for each strike. Build stores
 * Play in the effect as its playLight callback. By the time that runs, the container's local x
 * must hold the distance to the target, because Play reads the bolt's length from there.
 */
#include "game/board/bricks/exploders/LightningArc.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/board/BrickRender.h"
#include "game/framework/LightningEffect.h"
#include "game/framework/Palette.h"

using namespace eng;

namespace {

// The offset table holds one entry more, as seven segments have eight joints. Its first and last
// entries are 0, so the bolt begins and ends on the straight line.
constexpr int kSegments = 7;
// Fixed sideways offsets of the joints (the look must not draw from the game's random source).
constexpr float kJitter[kSegments + 1] = {0, 0.14f, -0.1f, 0.16f, -0.15f, 0.08f, -0.12f, 0};

// The quad is one unit long, so the x scale set in Play is the segment's length, while the width
// stays as given.
void Segment(GameObject* on, int order, Color c, float width) {
  auto* s = on->AddComponent<SpriteRenderer>(SpriteShape::Quad, Vec2{1, width}, c);
  s->sortingLayer = BrickRender::kEffectSortingLayer;
  s->sortingOrder = order;
}

}  // namespace

namespace LightningArc {

GameObject* Build(GameObject* parent) {
  GameObject* go = GameObject::Create("LightningEffect", parent ? parent->transform() : nullptr);
  auto* e = go->AddComponent<LightningEffect>();
  e->duration = kTime;
  e->lightEffect = GameObject::Create("lightEffect", go->transform())->transform();
  e->light = GameObject::Create("light", e->lightEffect)->transform();
  e->lightContainer = GameObject::Create("container", e->lightEffect)->transform();
  for (int i = 0; i < kSegments; ++i) {
    // Play finds the segments by this name, so the two strings must stay the same.
    GameObject* seg = GameObject::Create("Segment", e->lightEffect);
    Segment(seg, 0, Palette::BoltGlow, 0.16f);
    Segment(seg, 1, Palette::BoltLit, 0.05f);
  }
  e->playLight = [](LightningEffect& fx) { Play(fx); };
  return go;
}

void Play(LightningEffect& effect) {
  Engine::RequestNextFrame();
  // Without a container the length is 0 and the bolt collapses onto its start.
  float length = effect.lightContainer ? effect.lightContainer->localPosition().x : 0;
  // The effect sits under the striking brick: undo its scale so the bolt is in world units, as the
  // length is.
  float s = effect.transform()->lossyScale().x;
  // Guards the division below. Under a brick scaled to 2, the bolt's parent gets 0.5 and the two
  // cancel out.
  if (s <= 0) s = 1;
  effect.lightEffect->SetLocalScale(1.f / s);
  int i = 0;
  for (Transform* seg : effect.lightEffect->children()) {
    // The light and the container are children of the same object and must not be stretched.
    // Counting segments alone also keeps i + 1 inside the offset table.
    if (seg->gameObject()->name() != "Segment") continue;
    // With a length of 3.5 each segment advances 0.5: the first runs from (0, 0) to (0.5, 0.14),
    // so its centre is (0.25, 0.07).
    Vec2 a{length * i / kSegments, kJitter[i]};
    Vec2 b{length * (i + 1) / kSegments, kJitter[i + 1]};
    Vec2 d = b - a;
    seg->SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    seg->SetLocalRotation(std::atan2(d.y, d.x) * 57.2957795f);
    seg->SetLocalScale(Vec3{d.Length(), 1, 1});
    ++i;
  }
}

}  // namespace LightningArc
