/*
 * Draws a prop's icon as a small stack of rounded rectangles and discs placed around the parent's
 * middle. Build compares the path exactly with the known names and hands the parent to one drawing
 * function, which adds its pieces through Shape and Disc. Later pieces lie over earlier ones, so
 * the order of the calls is part of the picture. Nothing already under the parent is removed: a
 * caller that redraws must clear it first.
 */
#include "game/ui/prop/PropIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;
using eng::Vec2;

namespace {
eng::Image* Shape(eng::Transform* parent, Vec2 size, Vec2 at, eng::Color c, float radius) {
  auto* img = UiBuild::Node("Shape", parent, RectTransform({0.5f, 0.5f}, size, at))
                  ->gameObject()
                  ->AddComponent<eng::Image>(c, radius);
  // The pieces take no pointer hits, so a press on the icon is left to the button behind it.
  img->raycastTarget = false;
  return img;
}
eng::Image* Disc(eng::Transform* parent, float d, Vec2 at, eng::Color c) { return Shape(parent, {d, d}, at, c, d / 2); }

// A sight: four bars around a dot, for the aim that sees further.
void SuperAim(eng::Transform* p) {
  // A bar is 14 long around 13, so it runs from 6 to 20: it starts at the edge of the dot (radius
  // 6) and ends inside the icon's half-size of 22.
  for (Vec2 at : {Vec2{0, 13}, Vec2{0, -13}}) Shape(p, {5, 14}, at, Palette::Text, 2.5f);
  for (Vec2 at : {Vec2{13, 0}, Vec2{-13, 0}}) Shape(p, {14, 5}, at, Palette::Text, 2.5f);
  Disc(p, 12, {0, 0}, Palette::PropSight);
}

void Iron(eng::Transform* p) {
  Shape(p, {36, 36}, {0, 0}, Palette::Iron, 7)->topLighten = 0.15f;
  for (float x : {-10.0f, 10.0f})
    for (float y : {-10.0f, 10.0f}) Disc(p, 6, {x, y}, Palette::IronRivet);
}

// Three balls (the button's badge says how many more).
void AddBall(eng::Transform* p) {
  Disc(p, 17, {-9, -8}, Palette::AddBallFill);
  Disc(p, 17, {9, -8}, Palette::AddBallFill);
  Disc(p, 17, {0, 8}, Palette::AddBallFill);
}

// A bomb with a lit fuse over the row it clears.
void BombLine(eng::Transform* p) {
  Shape(p, {42, 7}, {0, -17}, Palette::BlastRing.WithAlpha(0.9f), 3.5f);
  Disc(p, 30, {-2, -1}, Palette::BombShell);
  Disc(p, 8, {-8, 5}, Palette::BombShine);
  Shape(p, {5, 9}, {10, 15}, Palette::BombFuse, 2);
  Disc(p, 9, {13, 19}, Palette::BombSpark);
}

// A ball in bands of the five colours.
void RainbowBall(eng::Transform* p) {
  const eng::Color bands[5] = {Palette::Red, Palette::Yellow, Palette::Green, Palette::Blue, Palette::Purple};
  // Diameters 42, 34, 26, 18 and 10: each disc leaves a ring 4 wide of the one before it. Drawn
  // from small to large, the last would hide the rest.
  for (int i = 0; i < 5; ++i) Disc(p, 42.0f - 8.0f * i, {0, 0}, bands[i]);
}
}  // namespace

bool PropIcon::Build(const std::string& icoPath, eng::Transform* parent) {
  if (icoPath == "Icons/SuperAim") SuperAim(parent);
  else if (icoPath == "Icons/Iron") Iron(parent);
  else if (icoPath == "Icons/AddBall") AddBall(parent);
  else if (icoPath == "Icons/BombLine") BombLine(parent);
  else if (icoPath == "Icons/RainbowBall") RainbowBall(parent);
  else {
    RectTransform* rt = UiBuild::Node("Unknown", parent, RectTransform());
    rt->Stretch();
    rt->gameObject()->AddComponent<eng::Text>("?", 32, Palette::TextDim, true);
    return false;
  }
  return true;
}
