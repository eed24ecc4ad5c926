#include "game/ui/dialogs/StarImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

void StarImage::DrawUI(Renderer& renderer, const Affine2& m, int layer, int order) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Color c = DrawColor();
  if (c.a <= 0) return;
  const RectTransform::Resolved r = rt->Resolve();
  const Vec2 centre{r.rect.x + r.rect.width * 0.5f, r.rect.y + r.rect.height * 0.5f};
  const float outer = std::min(r.rect.width, r.rect.height) * 0.5f;
  const float inner = outer * innerRatio;
  constexpr float kPi = 3.14159265f;
  const float base = (90.0f + rotation) * kPi / 180.0f;
  Vec2 tips[5], notches[5];
  for (int i = 0; i < 5; ++i) {
    float a = base + static_cast<float>(i) * 2 * kPi / 5;
    float b = a + kPi / 5;
    tips[i] = {centre.x + outer * std::cos(a), centre.y + outer * std::sin(a)};
    notches[i] = {centre.x + inner * std::cos(b), centre.y + inner * std::sin(b)};
  }
  MeshBuilder& mb = renderer.BeginItem(layer, order, m);
  // A lighter top, like the panels and buttons.
  const Fill fill{c, Color::Lerp(c, Color::White().WithAlpha(c.a), 0.18f), centre.y - outer, centre.y + outer};
  // The body is drawn a little large and without the edge feather, under the points, so no seam
  // shows where the points meet it.
  Vec2 body[5];
  for (int i = 0; i < 5; ++i) body[i] = centre + (notches[i] - centre) * 1.06f;
  mb.ConvexPolygon({body[0], body[1], body[2], body[3], body[4]}, fill, false);
  for (int i = 0; i < 5; ++i) mb.ConvexPolygon({notches[(i + 4) % 5], tips[i], notches[i]}, fill);
}
