#include "game/ui/guide/GuideHand.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

namespace {
// Offsets are for the finger up, from the fingertip; a hand pointing down is the same upside down.
void Part(eng::Transform* hand, eng::Vec2 size, eng::Vec2 at, float radius, bool down) {
  auto* image = UiBuild::Node("Part", hand, RectTransform({0.5f, down ? 0.0f : 1.0f}, size, {at.x, down ? -at.y : at.y}))
                    ->gameObject()
                    ->AddComponent<eng::Image>(Palette::GuideHand, radius);
  image->borderWidth = 2.5f;
  image->borderColor = Palette::GuideHandEdge;
  image->raycastTarget = false;
}
}  // namespace

RectTransform* GuideHand::Build(eng::Transform* parent, eng::Vec2 anchor, bool pointDown) {
  RectTransform* hand = UiBuild::Node("Hand", parent, RectTransform(anchor, kSize));
  hand->pivot = {0.5f, pointDown ? 0.0f : 1.0f};
  eng::Transform* t = hand->transform();
  // Back to front: the curled fingers, the thumb, the palm, then the raised finger over the palm.
  Part(t, {18, 30}, {-24, -52}, 8, pointDown);
  Part(t, {48, 50}, {2, -68}, 16, pointDown);
  Part(t, {20, 56}, {-4, -28}, 10, pointDown);
  // The palm's top edge under the finger is hidden by a plain patch of the hand's colour.
  auto* patch = UiBuild::Node("Patch", t, RectTransform({0.5f, pointDown ? 0.0f : 1.0f}, {15, 14}, {-4, pointDown ? 50.0f : -50.0f}))
                    ->gameObject()
                    ->AddComponent<eng::Image>(Palette::GuideHand, 2);
  patch->raycastTarget = false;
  return hand;
}
