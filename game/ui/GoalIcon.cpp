/*
 * Draws a small monster face for a goal out of plain rounded images, with no picture files. The
 * brick type picks a mark and a fallback body colour, while the goal's own colours, when given,
 * become vertical bands across the body. Build layers the parts from back to front: body, bands,
 * face, then the mark. Every measure is a share of the requested size, so the icon scales as a
 * whole.
 */
#include "game/ui/GoalIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/BrickPainter.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;
using eng::Vec2;

// The body colour here counts only when the goal names no colours. With the same colours given,
// the two bomb throwing types look alike, as they share a mark.
GoalIcon::Look GoalIcon::LookOf(BrickType type) {
  switch (type) {
    case BrickType::Normal: return {Palette::Green, Mark::None};
    case BrickType::BombMonster: return {Palette::Red, Mark::Bomb};
    case BrickType::ThrowBombMonster: return {Palette::Yellow, Mark::Bomb};
    case BrickType::CoinMonster: return {Palette::Yellow, Mark::Coin};
    case BrickType::ShieldMonster:
    case BrickType::DevouringShieldMonster: return {Palette::Blue, Mark::Shield};
    case BrickType::Ghost: return {Palette::Colourless, Mark::Ghost};
    case BrickType::MinersMonster: return {Palette::Wood, Mark::Pick};
    case BrickType::PharaohMonster:
    case BrickType::TreasureMonster: return {Palette::Purple, Mark::Crown};
    case BrickType::JumpMonster: return {Palette::Green, Mark::Spring};
    case BrickType::IceMonster: return {Palette::Blue, Mark::None};
    // Types without a case of their own still get a plain purple face.
    default: return {Palette::Purple, Mark::None};
  }
}

// Keeps the order of first appearance and drops repeats, comparing the final tints rather than the
// brick colours. Rainbow expands to the whole brick palette, so a colour listed after it adds a
// band only if its tint is not there yet. The result is never empty, which Build needs for back()
// and for its division.
std::vector<eng::Color> GoalIcon::BodyColours(BrickType type, const std::vector<BrickColor>& colors) {
  std::vector<eng::Color> out;
  auto add = [&out](eng::Color c) {
    for (const eng::Color& o : out)
      if (o == c) return;
    out.push_back(c);
  };
  for (BrickColor c : colors) {
    if (c == BrickColor::Rainbow)
      for (const eng::Color& k : Palette::BrickColours) add(k);
    else
      add(BrickPainter::BrickTint(c));
  }
  if (out.empty()) out.push_back(LookOf(type).body);
  return out;
}

namespace {
eng::Image* Dot(eng::Transform* parent, const char* name, Vec2 anchor, Vec2 size, Vec2 pos, eng::Color c,
                float radius) {
  auto* img = UiBuild::Node(name, parent, RectTransform(anchor, size, pos))->gameObject()->AddComponent<eng::Image>(c, radius);
  img->raycastTarget = false;
  return img;
}
}  // namespace

RectTransform* GoalIcon::Build(eng::Transform* parent, BrickType type, float size, const std::vector<BrickColor>& colors) {
  const Look look = LookOf(type);
  const std::vector<eng::Color> bands = BodyColours(type, colors);
  RectTransform* root = UiBuild::Node("GoalIcon", parent, RectTransform({0.5f, 0.5f}, {size, size}));
  eng::Transform* t = root->transform();
  const float s = size;
  // The rounded body in the last colour; the others lie over it from the left, the first rounded
  // on its outer side, the ones between as plain bands.
  const eng::Vec2 bodySize{s * 0.86f, s * 0.8f};
  const float bodyY = -s * 0.07f, radius = s * 0.2f;
  eng::Image* body = Dot(t, "Body", {0.5f, 0.5f}, bodySize, {0, bodyY}, bands.back(), radius);
  body->topLighten = 0.12f;
  // One colour gives a single band as wide as the body, and the loop below then draws nothing.
  const float band = bodySize.x / static_cast<float>(bands.size());
  const float left = -bodySize.x * 0.5f;
  // Takes the left edge and turns it into the centre that Dot expects.
  auto part = [&](float from, float width, eng::Color c, float r) {
    Dot(t, "Band", {0.5f, 0.5f}, {width, bodySize.y}, {from + width * 0.5f, bodyY}, c, r)->topLighten = 0.12f;
  };
  for (size_t i = 0; i + 1 < bands.size(); ++i) {
    const float from = left + band * static_cast<float>(i);
    if (i > 0) {
      part(from, band, bands[i], 0);
      continue;
    }
    // The outer end rounded, the join straight.
    part(from, 2 * radius, bands[i], radius);
    if (band > radius) part(from + radius, band - radius, bands[i], 0);
  }
  // Eyes with pupils looking a little aside, and a small mouth.
  for (int side = -1; side <= 1; side += 2) {
    Dot(t, "Eye", {0.5f, 0.5f}, {s * 0.24f, s * 0.24f}, {side * s * 0.17f, s * 0.04f}, Palette::White, s * 0.12f);
    Dot(t, "Pupil", {0.5f, 0.5f}, {s * 0.11f, s * 0.11f}, {side * s * 0.17f + s * 0.04f, s * 0.02f}, Palette::Pupil,
        s * 0.055f);
  }
  Dot(t, "Mouth", {0.5f, 0.5f}, {s * 0.26f, s * 0.07f}, {0, -s * 0.22f}, Palette::Pupil, s * 0.035f);

  // Marks may stick out of the root's square: at size 100 the fuse tops out 59 above the centre,
  // while the square ends at 50. Leave room around the icon.
  switch (look.mark) {
    case Mark::Bomb:
      Dot(t, "Bomb", {0.5f, 0.5f}, {s * 0.3f, s * 0.3f}, {s * 0.3f, s * 0.36f}, Palette::TextOutline, s * 0.15f);
      Dot(t, "Fuse", {0.5f, 0.5f}, {s * 0.08f, s * 0.12f}, {s * 0.36f, s * 0.53f}, Palette::Gold, s * 0.04f);
      break;
    case Mark::Shield: {
      eng::Image* sh = Dot(t, "Shield", {0.5f, 0.5f}, {s * 0.22f, s * 0.46f}, {-s * 0.4f, -s * 0.1f}, Palette::Iron, s * 0.08f);
      sh->borderWidth = s * 0.03f;
      sh->borderColor = Palette::IronRivet;
      break;
    }
    case Mark::Coin: {
      eng::Image* c = Dot(t, "Coin", {0.5f, 0.5f}, {s * 0.3f, s * 0.3f}, {s * 0.32f, s * 0.34f}, Palette::Gold, s * 0.15f);
      c->borderWidth = s * 0.025f;
      c->borderColor = Palette::WoodGrain;
      break;
    }
    case Mark::Ghost:
      // The three tails take their colours from across the bands: three bands give 0, 1, 2, and
      // two give 0, 0, 1. Multiplying before the division by 3 matters, as the integer division
      // would otherwise give 0 each time.
      for (int i = -1; i <= 1; ++i)
        Dot(t, "Tail", {0.5f, 0.5f}, {s * 0.2f, s * 0.14f}, {i * s * 0.28f, -s * 0.46f},
            bands[std::min(bands.size() - 1, static_cast<size_t>(i + 1) * bands.size() / 3)], s * 0.07f);
      break;
    case Mark::Pick:
      Dot(t, "Helmet", {0.5f, 0.5f}, {s * 0.7f, s * 0.16f}, {0, s * 0.36f}, Palette::Gold, s * 0.08f);
      Dot(t, "Lamp", {0.5f, 0.5f}, {s * 0.12f, s * 0.12f}, {0, s * 0.42f}, Palette::White, s * 0.06f);
      break;
    case Mark::Crown:
      // The middle point of the crown is taller than the outer two, 0.22 of the size against 0.16,
      // and all share one centre line.
      for (int i = -1; i <= 1; ++i)
        Dot(t, "Crown", {0.5f, 0.5f}, {s * 0.14f, s * (i == 0 ? 0.22f : 0.16f)}, {i * s * 0.18f, s * 0.38f},
            Palette::Gold, s * 0.05f);
      break;
    case Mark::Spring:
      Dot(t, "Spring", {0.5f, 0.5f}, {s * 0.4f, s * 0.08f}, {0, -s * 0.48f}, Palette::Iron, s * 0.04f);
      break;
    case Mark::None: break;
  }
  return root;
}
