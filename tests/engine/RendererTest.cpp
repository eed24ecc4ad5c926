/*
 * Exercises the drawing path by reading back the geometry and counters that a NullRenderer
 * records. Some tests submit quads by hand between BeginFrame and EndFrame; others build
 * GameObjects and let Engine::Frame gather, sort and record them. Either way, sortedItems() then
 * gives the draw order, and each item's firstVertex and vertexCount select its run in the shared
 * vertices() array. The mesh tests feed MeshBuilder directly and inspect the triangles or outlines
 * it returns, while the dot test calls a static function and needs no engine.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

using namespace eng;

namespace {

// gtest constructs a new fixture object for each test, so the engine is built and torn down around
// every one of them.
class RendererTest : public ::testing::Test {
 protected:
  Engine engine;
  // Non-owning: the shared_ptr is handed to Install, and this is only a view of what Install
  // returned.
  NullRenderer* renderer = nullptr;
  void SetUp() override {
    // Pixel expectations below depend on this size: the screen centre is (270, 480).
    Engine::Service<Camera>().SetViewport(540, 960);
    // The downcast holds because the object being installed is created as a NullRenderer in this
    // same expression.
    renderer = static_cast<NullRenderer*>(Renderer::Install(engine, std::make_shared<NullRenderer>()));
  }
  // Submits a small quad tagged by its position so the sorted order can be read back.
  void Submit(int layer, int order, float tag, TextureRef tex = {}) {
    // The transform is left at its default, so the rect's x reaches the vertices unscaled and can
    // serve as the tag.
    renderer->BeginItem(layer, order, Affine2{}, tex).Quad({tag, 0, 1, 1}, Fill::Flat(Color::White()));
  }
  // Takes the leftmost vertex of each item as its tag. Rounding removes any small edge offset, so
  // the result can be compared with exact float equality. Call it after EndFrame, once the items
  // are sorted.
  std::vector<float> SortedTags() {
    std::vector<float> tags;
    for (const DrawItem& it : renderer->sortedItems()) {
      float minX = 1e9f;
      for (int k = 0; k < it.vertexCount; ++k) minX = std::min(minX, renderer->vertices()[it.firstVertex + k].x);
      tags.push_back(std::round(minX));
    }
    return tags;
  }
};

TEST_F(RendererTest, SortsByLayerThenOrderThenSubmission) {
  renderer->BeginFrame();
  Submit(2, 0, 10);
  Submit(1, 5, 20);
  Submit(1, -3, 30);
  Submit(1, 5, 40);   // same key as 20: keeps submission order
  Submit(0, 99, 50);
  Submit(2, -1, 60);
  renderer->EndFrame();
  // Layer 0 holds only 50. In layer 1, order -3 puts 30 ahead of the tied 20 and 40. In layer 2,
  // order -1 puts 60 ahead of 10, although 10 was submitted first of all.
  EXPECT_EQ(SortedTags(), (std::vector<float>{50, 30, 20, 40, 60, 10}));
}

TEST_F(RendererTest, BatchesUntilTheTextureChanges) {
  int texA = 0, texB = 0;
  // The addresses of two locals are enough to tell the textures apart; nothing here reads pixels
  // through them.
  TextureRef a{&texA, 8, 8}, b{&texB, 8, 8};
  renderer->BeginFrame();
  for (int i = 0; i < 50; ++i) Submit(0, 0, i);  // untextured run: one batch
  Submit(1, 0, 100, a);
  Submit(1, 1, 101, a);                          // same texture: joins
  Submit(2, 0, 102, b);
  Submit(3, 0, 103);
  renderer->EndFrame();
  EXPECT_EQ(renderer->stats().items, 54);
  // The four runs are 50 untextured items, two with a, one with b, and one untextured. The last
  // cannot join the first run, because the sorted order puts textured items between them.
  EXPECT_EQ(renderer->stats().batches, 4);
  // An empty item (nothing submitted) is dropped rather than flushed.
  renderer->BeginFrame();
  renderer->BeginItem(0, 0, Affine2{});
  renderer->EndFrame();
  EXPECT_EQ(renderer->stats().items, 0);
  EXPECT_EQ(renderer->stats().batches, 0);
}

TEST_F(RendererTest, ComponentsDrawInSortingOrderAndOnlyWhileActive) {
  auto sprite = [](float x, int layer, int order) {
    GameObject* go = GameObject::Create("s");
    go->transform()->SetLocalPosition({x, 0});
    auto* s = go->AddComponent<SpriteRenderer>(SpriteShape::Quad, Vec2{0.1f, 0.1f}, Color::White());
    s->sortingLayer = layer;
    s->sortingOrder = order;
    return s;
  };
  // Created in the reverse of their drawing order, so a pass cannot come from creation order
  // alone.
  auto* late = sprite(1, 3, 0);
  auto* early = sprite(-1, 1, 0);
  auto* hidden = sprite(0, 0, 0);
  hidden->gameObject()->SetActive(false);
  auto* gone = sprite(0, 0, 1);
  engine.Frame(1 / 60.f);
  // Late, early and gone are drawn; hidden is inactive and adds no item.
  ASSERT_EQ(renderer->sortedItems().size(), 3u);
  Destroy(gone->gameObject());
  engine.Frame(1 / 60.f);  // removed at the end of this frame, so still drawn in it
  EXPECT_EQ(renderer->sortedItems().size(), 3u);
  engine.Frame(1 / 60.f);
  ASSERT_EQ(renderer->sortedItems().size(), 2u);
  const Camera& cam = Engine::Service<Camera>();
  const auto& items = renderer->sortedItems();
  // The layer 1 sprite sits at world x = -1 and is only 0.1 wide, so all its vertices fall left of
  // the world origin on screen.
  float firstX = renderer->vertices()[items[0].firstVertex].x;
  EXPECT_LT(firstX, cam.WorldToScreen({0, 0}).x) << "layer 1 (left sprite) draws before layer 3";
  EXPECT_EQ(items[0].layer, early->sortingLayer);
  EXPECT_EQ(items[1].layer, late->sortingLayer);
  hidden->gameObject()->SetActive(true);
  engine.Frame(1 / 60.f);
  // Reactivating is enough to bring the sprite back, and its layer 0 puts it ahead of the two that
  // stayed visible.
  EXPECT_EQ(renderer->sortedItems().front().layer, 0);
  // One for each of the four Frame calls so far.
  EXPECT_EQ(renderer->framesDrawn(), 4);
  // A run that only simulates draws nothing, and picks up again where it left off.
  renderer->drawing = false;
  engine.Frame(1 / 60.f);
  EXPECT_EQ(renderer->framesDrawn(), 4);
  renderer->drawing = true;
  engine.Frame(1 / 60.f);
  EXPECT_EQ(renderer->framesDrawn(), 5);
  EXPECT_EQ(renderer->sortedItems().size(), 3u);
}

TEST_F(RendererTest, ShapesMapWorldSizeToPixels) {
  Camera& cam = Engine::Service<Camera>();
  // The size is half the visible height: 2 * 4.8 = 9.6 units over 960 px gives 100 px per unit.
  cam.orthographicSize = 4.8f;  // 100 px per unit at 960 px high
  GameObject* go = GameObject::Create("brick");
  go->transform()->SetLocalPosition({1, 1});
  go->AddComponent<SpriteRenderer>(SpriteShape::RoundedRect, Vec2{0.5f, 0.5f}, Color::White(), 0.1f);
  engine.Frame(1 / 60.f);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Vertex& v : renderer->vertices()) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  // 50 px square centred at world (1, 1), plus half a pixel of feather on each side.
  EXPECT_NEAR(maxX - minX, 51, 0.6f);
  EXPECT_NEAR(maxY - minY, 51, 0.6f);
  // Screen x is 540 / 2 + 1 * 100 = 370. Screen y grows downward, so one unit up gives 960 / 2 -
  // 100 = 380.
  EXPECT_NEAR((minX + maxX) / 2, 370, 0.5f);
  EXPECT_NEAR((minY + maxY) / 2, 380, 0.5f);
}

TEST_F(RendererTest, TriangleKeepsItsRightAngleCorner) {
  struct Case {
    TriangleCorner corner;
    // Each point lies 0.4 * sqrt(2), about 0.57, from the diagonal through the box centre, well
    // clear of the sloping edge.
    Vec2 filled, empty;  // local points inside and outside the triangle of a unit box
  };
  const Case cases[] = {
      {TriangleCorner::BottomLeft, {-0.4f, -0.4f}, {0.4f, 0.4f}},
      {TriangleCorner::BottomRight, {0.4f, -0.4f}, {-0.4f, 0.4f}},
      {TriangleCorner::TopLeft, {-0.4f, 0.4f}, {0.4f, -0.4f}},
      {TriangleCorner::TopRight, {0.4f, 0.4f}, {-0.4f, -0.4f}},
  };
  for (const Case& c : cases) {
    std::vector<Vertex> v;
    std::vector<int> idx;
    MeshBuilder mb(v, idx, Affine2{});
    mb.RightTriangle({-0.5f, -0.5f, 1, 1}, c.corner, 0.05f, Fill::Flat(Color::White()));
    // Tests the point against each index triple. It is inside when the three edge cross products
    // share a sign; accepting both signs makes the answer independent of winding, and zero counts
    // as covered.
    auto covered = [&](Vec2 p) {
      // Writing the bound as k + 2 < size avoids unsigned wraparound when there are no indices.
      for (size_t k = 0; k + 2 < idx.size(); k += 3) {
        Vec2 a{v[idx[k]].x, v[idx[k]].y}, b{v[idx[k + 1]].x, v[idx[k + 1]].y}, d{v[idx[k + 2]].x, v[idx[k + 2]].y};
        float s1 = Vec2::Cross(b - a, p - a), s2 = Vec2::Cross(d - b, p - b), s3 = Vec2::Cross(a - d, p - d);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
      }
      return false;
    };
    EXPECT_TRUE(covered(c.filled)) << static_cast<int>(c.corner);
    EXPECT_FALSE(covered(c.empty)) << static_cast<int>(c.corner);
  }
}

TEST_F(RendererTest, CornerRadiiRoundOnlyTheChosenCorners) {
  // Top corners rounded, bottom square: the bottom corners stay covered, the top ones are cut.
  std::vector<Vec2> out;
  // Radii follow the order of the outline points: bottom-left, bottom-right, top-right, top-left.
  const float radii[4] = {0, 0, 0.3f, 0.3f};
  MeshBuilder::RoundedOutline({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, radii, 0, 100, out);
  // A zero radius leaves the corner as a single point, so the two square corners are exactly the
  // first two outputs.
  EXPECT_EQ(out.front(), (Vec2{-0.5f, -0.5f}));
  EXPECT_EQ(out[1], (Vec2{0.5f, -0.5f}));
  // The arc of radius 0.3 comes no nearer to the corner than 0.3 * (sqrt(2) - 1), about 0.124.
  for (Vec2 p : out) EXPECT_GT(Vec2::Distance(p, {0.5f, 0.5f}), 0.1f) << "top-right corner is rounded away";
  float maxRadius = 0;
  for (Vec2 p : out) maxRadius = std::max(maxRadius, p.Length());
  // The square corners are the farthest points at sqrt(0.5); an arc bulging outward would exceed
  // that.
  EXPECT_LE(maxRadius, std::sqrt(0.5f) + 1e-5f);
  // An oversized radius is clamped to half the side: a pill, never a self-crossing outline.
  MeshBuilder::RoundedOutline({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 5.0f, 100, out);
  // The vector still held the previous outline when passed in, so these bounds also need the call
  // to replace its contents: an old point at x = -0.5 would fail.
  for (Vec2 p : out) {
    EXPECT_GE(p.x, -1e-4f);
    EXPECT_LE(p.x, 2 + 1e-4f);
    EXPECT_GE(p.y, -1e-4f);
    EXPECT_LE(p.y, 1 + 1e-4f);
  }
}

// A pill's two half-circles meet in the middle of its ends; at scales that round the two meeting
// points apart, the tiny edge between them must not fold the feather over the fill (a lighter seam
// across a translucent badge).
TEST_F(RendererTest, RoundedShapesNeverFoldAtAnyScale) {
  const float scales[] = {1.0f, 0.9375f, 0.8125f, 0.75f, 1.125f, 1.3333f, 2.0f, 0.5625f};
  for (float s : scales) {
    Affine2 toScreen;
    toScreen.a = s;
    toScreen.d = -s;
    // Together with the negative d this flips y: world y = 960 lands at 0 and y = 0 at 960 * s.
    toScreen.ty = 960 * s;
    for (const Rect& r : {Rect{20, 896, 150, 48}, Rect{370, 896, 150, 48}, Rect{120, 300, 300, 92}}) {
      std::vector<Vertex> v;
      std::vector<int> idx;
      MeshBuilder mb(v, idx, toScreen);
      // Half the height as radius leaves no straight part on the short ends, which is where the
      // arcs meet.
      mb.RoundedRect(r, r.height / 2, Fill::Flat(Color::White()));
      // The expected winding is taken from the first triangle with real area, since the y flip
      // reverses it. A later triangle with the opposite sign has folded over.
      int sign = 0;
      for (size_t k = 0; k + 2 < idx.size(); k += 3) {
        Vec2 a{v[idx[k]].x, v[idx[k]].y}, b{v[idx[k + 1]].x, v[idx[k + 1]].y}, c{v[idx[k + 2]].x, v[idx[k + 2]].y};
        const float area = Vec2::Cross(b - a, c - a) / 2;
        if (std::fabs(area) < 1e-3f) continue;  // degenerate: covers no pixel
        const int here = area > 0 ? 1 : -1;
        if (sign == 0) sign = here;
        ASSERT_EQ(here, sign) << "scale " << s << ", rect at " << r.x << "," << r.y << ", triangle " << k / 3
                              << " folds over its neighbours";
      }
    }
  }
}

TEST_F(RendererTest, TextUsesTheBackendTextureSizedInWorldUnits) {
  Engine::Service<Camera>().orthographicSize = 4.8f;  // 100 px per unit
  GameObject* go = GameObject::Create("label");
  auto* t = go->AddComponent<TextRenderer>("12", 0.42f, Color::White(), true);
  engine.Frame(1 / 60.f);
  ASSERT_EQ(renderer->sortedItems().size(), 1u);
  // Asks for the same text at 0.42 * 100 = 42 px, so the expected size comes from the backend and
  // is not hard-coded.
  TextureRef expected = renderer->GetText({"12", 42, true, 0});
  const DrawItem& item = renderer->sortedItems()[0];
  EXPECT_EQ(item.vertexCount, 4);
  const Vertex* v = &renderer->vertices()[item.firstVertex];
  EXPECT_NEAR(v[1].x - v[0].x, expected.width, 0.01f);
  // Vertices 1 and 2 are the bottom and top of the right edge; y grows downward, so the bottom one
  // is larger.
  EXPECT_NEAR(v[1].y - v[2].y, expected.height, 0.01f);
  EXPECT_NEAR(TextRenderer::MeasureWidth(*renderer, "12", 0.42f, true), expected.width / 100.0f, 1e-4f);
  EXPECT_GT(TextRenderer::MeasureWidth(*renderer, "1234", 0.42f, true), TextRenderer::MeasureWidth(*renderer, "12", 0.42f, true));
  // Empty text must submit no item at all, not an item of zero width.
  t->text.clear();
  engine.Frame(1 / 60.f);
  EXPECT_TRUE(renderer->sortedItems().empty());
}

TEST(LineDotsTest, DotsEverySpacingWithFallingAlpha) {
  struct Case {
    std::vector<Vec2> points;
    float spacing;
    // The count is floor(length / spacing) + 1: 1.0 / 0.15 gives 6 whole steps, hence 7 dots.
    size_t dots;
  };
  const Case cases[] = {
      {{{0, 0}, {0, 1.5f}}, 0.15f, 11},            // ends exactly on a dot
      {{{0, 0}, {0, 1.0f}}, 0.15f, 7},             // 0 … 0.9
      {{{0, 0}, {1, 0}, {1, 0.5f}}, 0.25f, 7},     // across a corner: 1.5 long
      {{{0, 0}, {0, 0}}, 0.15f, 1},                // zero length still shows the start
  };
  for (const Case& c : cases) {
    auto dots = LineRenderer::ComputeDots(c.points, c.spacing, 1.0f, 0.4f, false);
    ASSERT_EQ(dots.size(), c.dots);
    EXPECT_FLOAT_EQ(dots.front().alpha, 1.0f);
    for (size_t k = 1; k < dots.size(); ++k) {
      EXPECT_LE(dots[k].alpha, dots[k - 1].alpha);
      // This holds for the bent case too, because its corner at distance 1.0 is itself the fifth
      // dot, so no gap cuts across the bend.
      EXPECT_NEAR(Vec2::Distance(dots[k].position, dots[k - 1].position), c.spacing, 1e-3f)
          << "straight runs keep the spacing";
    }
  }
  auto full = LineRenderer::ComputeDots({{0, 0}, {0, 1.5f}}, 0.15f, 1.0f, 0.4f, false);
  EXPECT_NEAR(full.back().alpha, 0.4f, 1e-5f);
  // Alpha falls linearly with distance: dot 5 is at 0.75 of 1.5, halfway from 1.0 to 0.4.
  EXPECT_NEAR(full[5].alpha, 0.7f, 1e-5f);
  EXPECT_NEAR(full[5].position.y, 0.75f, 1e-5f);
  // Corner dots mark each inner vertex, with the alpha of their distance along the path.
  auto bent = LineRenderer::ComputeDots({{0, 0}, {0, 1}, {1, 1}, {1, 3}}, 0.5f, 1.0f, 0.0f, true);
  std::vector<LineRenderer::Dot> corners;
  for (auto& d : bent)
    if (d.corner) corners.push_back(d);
  ASSERT_EQ(corners.size(), 2u);
  EXPECT_EQ(corners[0].position, (Vec2{0, 1}));
  // The path is 1 + 1 + 2 = 4 long, so the corners at distances 1 and 2 have lost a quarter and a
  // half of the alpha.
  EXPECT_NEAR(corners[0].alpha, 0.75f, 1e-5f);
  EXPECT_NEAR(corners[1].alpha, 0.5f, 1e-5f);
  EXPECT_TRUE(LineRenderer::ComputeDots({}, 0.15f, 1, 0.4f, true).empty());
  EXPECT_TRUE(LineRenderer::ComputeDots({{0, 0}, {1, 0}}, 0.0f, 1, 0.4f, true).empty()) << "no endless loop";
}

TEST_F(RendererTest, ParticlesUseTheInjectedRandomAndFadeOut) {
  int calls = 0;
  auto* ps = GameObject::Create("burst")->AddComponent<ParticleSystem>();
  // Cycles through 1/7 to 6/7 and then 0, so it stays in [0, 1) and repeats identically on every
  // run.
  ps->random = [&calls] { return (++calls % 7) / 7.0f; };
  ps->lifetimeMin = 0.4f;
  ps->lifetimeMax = 0.6f;
  ps->Emit(10, {1, 2}, Color::White());
  EXPECT_EQ(ps->particles().size(), 10u);
  EXPECT_GT(calls, 0);
  for (auto& p : ps->particles()) EXPECT_EQ(p.position, (Vec2{1, 2}));
  ps->Step(0.1f);
  for (auto& p : ps->particles()) {
    EXPECT_NE(p.position, (Vec2{1, 2}));
    EXPECT_LT(p.life, p.lifetime);
  }
  engine.Frame(1 / 60.f);
  EXPECT_EQ(renderer->sortedItems().size(), 1u) << "one item for the whole burst";
  ps->Step(0.25f);
  // At most 0.1 + 1/60 + 0.25, about 0.37 s, has passed, which is below the shortest lifetime of
  // 0.4.
  EXPECT_FALSE(ps->particles().empty());
  // Brings the total to at least 0.65 s, past the longest lifetime of 0.6.
  ps->Step(0.3f);
  EXPECT_TRUE(ps->particles().empty()) << "all gone after the longest lifetime";
  // The same random sequence gives the same burst.
  auto* a = GameObject::Create("a")->AddComponent<ParticleSystem>();
  auto* b = GameObject::Create("b")->AddComponent<ParticleSystem>();
  // Separate counters start both systems at the same point of the sequence; with a shared one, b
  // would continue where a stopped.
  int ca = 0, cb = 0;
  a->random = [&ca] { return (++ca % 5) / 5.0f; };
  b->random = [&cb] { return (++cb % 5) / 5.0f; };
  a->Emit(8, {0, 0}, Color::White());
  b->Emit(8, {0, 0}, Color::White());
  for (size_t k = 0; k < 8; ++k) EXPECT_EQ(a->particles()[k].velocity, b->particles()[k].velocity);
}

}  // namespace
