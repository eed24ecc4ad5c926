#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace eng;

namespace {

constexpr float kR = 0.1f;  // ball radius used by the table
constexpr float kTol = 2e-5f;
const float kS2 = std::sqrt(2.0f);

class PhysicsTest : public ::testing::Test {
 protected:
  Engine engine;

  GameObject* Box(Vec2 pos, Vec2 size, float rot = 0, Vec2 scale = {1, 1}, int layer = 0) {
    GameObject* go = GameObject::Create("box");
    go->transform()->SetLocalPosition({pos.x, pos.y, 0});
    go->transform()->SetLocalRotation(rot);
    go->transform()->SetLocalScale({scale.x, scale.y, 1});
    go->SetLayer(layer);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  }
  GameObject* Circle(Vec2 pos, float radius) {
    GameObject* go = GameObject::Create("circle");
    go->transform()->SetLocalPosition({pos.x, pos.y, 0});
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return go;
  }
  // Right triangle with the right angle at the object's origin and legs of length 1 along +x, +y.
  GameObject* Triangle(Vec2 pos, float rot = 0) {
    GameObject* go = GameObject::Create("triangle");
    go->transform()->SetLocalPosition({pos.x, pos.y, 0});
    go->transform()->SetLocalRotation(rot);
    go->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    return go;
  }
};

void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, kTol) << what << ".x";
  EXPECT_NEAR(a.y, b.y, kTol) << what << ".y";
}

// The exact answers for a unit box, a triangle and a circle, each alone at the origin.
struct CastCase {
  const char* name;
  int shape;  // 0 unit box, 1 right triangle, 2 circle of radius 0.5, 3 box turned 45, 4 box scaled (2, 0.5),
             // 5 box turned 30, 6 circle scaled (2, 3), 7 triangle mirrored by scale (-1, 1)
  Vec2 origin, dir;
  float radius;
  bool hit;
  float distance;
  Vec2 point, normal;
};

const float c30 = std::sqrt(3.0f) / 2;

const CastCase kCases[] = {
    {"face head on", 0, {-2, 0}, {1, 0}, kR, true, 1.4f, {-0.5f, 0}, {-1, 0}},
    {"face off centre", 0, {-2, 0.3f}, {1, 0}, kR, true, 1.4f, {-0.5f, 0.3f}, {-1, 0}},
    {"face from above, slanted", 0, {-1, 2}, {0.6f, -0.8f}, kR, true, 1.75f, {0.05f, 0.5f}, {0, 1}},
    {"corner circle", 0, {-2, 0.55f}, {1, 0}, kR, true, 1.5f - std::sqrt(0.0075f), {-0.5f, 0.5f}, {-c30, 0.5f}},
    {"corner on the diagonal", 0, {-2, -2}, {1, 1}, kR, true, 1.5f * kS2 - kR, {-0.5f, -0.5f}, {-1 / kS2, -1 / kS2}},
    {"graze exactly along the top face", 0, {-2, 0.6f}, {1, 0}, kR, false, 0, {}, {}},
    {"a hair inside the graze line clips the corner", 0, {-2, 0.599f}, {1, 0}, kR, true,
     1.5f - std::sqrt(0.01f - 0.099f * 0.099f), {-0.5f, 0.5f}, {-std::sqrt(0.01f - 0.099f * 0.099f) / kR, 0.99f}},
    {"passes above", 0, {-2, 0.61f}, {1, 0}, kR, false, 0, {}, {}},
    {"pointing away", 0, {-2, 0}, {-1, 0}, kR, false, 0, {}, {}},
    {"beyond the distance", 0, {-20, 0}, {1, 0}, kR, false, 0, {}, {}},  // distance 10 below
    {"start touching, moving in", 0, {-0.6f, 0}, {1, 0}, kR, true, 0, {-0.5f, 0}, {-1, 0}},
    {"start touching, moving in at a slant", 0, {-0.6f, 0}, {1, 1}, kR, true, 0, {-0.5f, 0}, {-1, 0}},
    {"start touching, moving away", 0, {-0.6f, 0}, {-1, 0.5f}, kR, false, 0, {}, {}},
    {"start touching, moving along the face", 0, {-0.6f, 0}, {0, 1}, kR, false, 0, {}, {}},
    {"start overlapping, moving in", 0, {-0.55f, 0.1f}, {1, 0.2f}, kR, true, 0, {-0.5f, 0.1f}, {-1, 0}},
    {"start overlapping, moving out", 0, {-0.55f, 0.1f}, {-1, 0.2f}, kR, false, 0, {}, {}},
    {"start touching a corner, moving in", 0, {0.5f + kR / kS2, 0.5f + kR / kS2}, {-1, 0}, kR, true, 0,
     {0.5f, 0.5f}, {1 / kS2, 1 / kS2}},
    {"centre inside, towards the nearest face's inside", 0, {0.4f, 0}, {-1, 0}, kR, true, 0, {0.5f, 0}, {1, 0}},
    {"centre inside, out through the nearest face", 0, {0.4f, 0}, {1, 0}, kR, false, 0, {}, {}},
    {"ray on a face", 0, {-2, 0.2f}, {1, 0}, 0, true, 1.5f, {-0.5f, 0.2f}, {-1, 0}},
    {"ray through a corner exactly (either face)", 0, {-1.5f, -1.5f}, {1, 1}, 0, true, kS2, {-0.5f, -0.5f}, {}},
    {"ray along a face's line is a graze", 0, {-2, 0.5f}, {1, 0}, 0, false, 0, {}, {}},
    {"ray cutting a corner by 1e-3", 0, {-2, 0.499f}, {1, 0}, 0, true, 1.5f, {-0.5f, 0.499f}, {-1, 0}},
    {"ray brushing a corner by 1e-6 is a graze", 0, {-2, 0.499999f}, {1, 0}, 0, false, 0, {}, {}},
    {"triangle hypotenuse", 1, {2, 2}, {-1, -1}, kR, true, 1.5f * kS2 - kR, {0.5f, 0.5f}, {1 / kS2, 1 / kS2}},
    {"triangle hypotenuse from above", 1, {0.25f, 2}, {0, -1}, kR, true, 2 - (1 + kR * kS2 - 0.25f),
     {0.25f - kR / kS2, 1 + kR * kS2 - 0.25f - kR / kS2}, {1 / kS2, 1 / kS2}},
    {"triangle leg", 1, {0.3f, -2}, {0, 1}, kR, true, 1.9f, {0.3f, 0}, {0, -1}},
    {"triangle apex", 1, {0, 3}, {0, -1}, kR, true, 1.9f, {0, 1}, {0, 1}},
    {"circle head on", 2, {-2, 0}, {1, 0}, kR, true, 1.4f, {-0.5f, 0}, {-1, 0}},
    {"circle off axis", 2, {-2, 0.3f}, {1, 0}, kR, true, 2 - std::sqrt(0.27f), {-0.5f * c30, 0.25f}, {-c30, 0.5f}},
    {"circle graze", 2, {-2, 0.6f}, {1, 0}, kR, false, 0, {}, {}},
    {"circle start touching, moving away", 2, {0, 0.6f}, {1, 1}, kR, false, 0, {}, {}},
    {"rotated box: corner", 3, {-2, 0}, {1, 0}, kR, true, 2 - 1 / kS2 - kR, {-1 / kS2, 0}, {-1, 0}},
    {"rotated box: face", 3, {-2, 0.2f}, {1, 0}, kR, true, 2 - (0.6f * kS2 - 0.2f),
     {-(0.6f * kS2 - 0.2f) + kR / kS2, 0.2f - kR / kS2}, {-1 / kS2, 1 / kS2}},
    // Along a face of a box turned 30 degrees: rounding puts the path a hair either side.
    {"graze along a turned face", 5, Vec2{-0.5f, c30} * 0.6f - Vec2{c30, 0.5f} * 2, {c30, 0.5f}, kR, false, 0, {}, {}},
    {"graze along a turned face, other way", 5, Vec2{-0.5f, c30} * 0.6f + Vec2{c30, 0.5f} * 2, {-c30, -0.5f}, kR,
     false, 0, {}, {}},
    {"circle scaled unevenly takes the larger scale", 6, {-3, 0}, {1, 0}, kR, true, 1.4f, {-1.5f, 0}, {-1, 0}},
    {"mirrored triangle's hypotenuse", 7, {-2, 2}, {1, -1}, kR, true, 1.5f * kS2 - kR, {-0.5f, 0.5f},
     {-1 / kS2, 1 / kS2}},
    {"scaled box: side", 4, {-3, 0}, {1, 0}, kR, true, 1.9f, {-1, 0}, {-1, 0}},
    {"scaled box: top", 4, {0.9f, 2}, {0, -1}, kR, true, 1.65f, {0.9f, 0.25f}, {0, 1}},
};

TEST_F(PhysicsTest, CastTable) {
  for (const CastCase& c : kCases) {
    SCOPED_TRACE(c.name);
    GameObject* go = nullptr;
    switch (c.shape) {
      case 0: go = Box({0, 0}, {1, 1}); break;
      case 1: go = Triangle({0, 0}); break;
      case 2: go = Circle({0, 0}, 0.5f); break;
      case 3: go = Box({0, 0}, {1, 1}, 45); break;
      case 4: go = Box({0, 0}, {1, 1}, 0, {2, 0.5f}); break;
      case 5: go = Box({0, 0}, {1, 1}, 30); break;
      case 6:
        go = Circle({0, 0}, 0.5f);
        go->transform()->SetLocalScale({2, 3, 1});
        break;
      case 7:
        go = Triangle({0, 0});
        go->transform()->SetLocalScale({-1, 1, 1});
        break;
    }
    auto hit = Physics2D::CircleCast(c.origin, c.radius, c.dir, 10.f);
    ASSERT_EQ(hit.has_value(), c.hit);
    if (c.hit) {
      EXPECT_EQ(hit->collider.get(), go->GetComponent<Collider2D>());
      EXPECT_NEAR(hit->distance, c.distance, kTol);
      EXPECT_NEAR(hit->fraction, c.distance / 10.f, kTol);
      ExpectNear(hit->point, c.point, "point");
      if (c.normal != Vec2{}) ExpectNear(hit->normal, c.normal, "normal");
      ExpectNear(hit->centroid, c.origin + c.dir.Normalized() * c.distance, "centroid");
      // The same contact through the "all" query, and with an unbounded distance as the ball casts.
      auto all = Physics2D::CircleCastAll(c.origin, c.radius, c.dir, std::ldexp(1.f, 31));
      ASSERT_EQ(all.size(), 1u);
      EXPECT_NEAR(all[0].distance, c.distance, kTol);
      ExpectNear(all[0].point, c.point, "point (all)");
    }
    Destroy(go);
    engine.Frame(0);
  }
}

// A ball bouncing inside four walls the way the game's ball does (cast from half a radius ahead,
// fly to the contact, reflect) never sticks at a contact and never gets out.
TEST_F(PhysicsTest, BouncingBallNeitherSticksNorEscapes) {
  const float w = 4.5f, h = 6.4f, r = 0.07f;
  Box({-w / 2 - 0.5f, 0}, {1, h + 2});
  Box({w / 2 + 0.5f, 0}, {1, h + 2});
  Box({0, h / 2 + 0.5f}, {w + 2, 1});
  Box({0, -h / 2 - 0.5f}, {w + 2, 1});
  Box({0.3f, 0.4f}, {0.4f, 0.4f}, 30);
  Triangle({-1.2f, -1.0f}, 10);
  Circle({1.0f, -1.5f}, 0.3f);
  const Vec2 starts[] = {{0, -3.0f}, {-2.18f, -3.13f}, {2.18f, 3.13f}};
  const Vec2 dirs[] = {{1, 1}, {-1, -1}, {0.3f, 1}, {-0.01f, 1}, {1, 0}};
  for (Vec2 start : starts)
    for (Vec2 d0 : dirs) {
      Vec2 pos = start, dir = d0.Normalized();
      int zeroInARow = 0;
      for (int bounce = 0; bounce < 300; ++bounce) {
        auto hit = Physics2D::CircleCast(pos + dir * (r / 2), r, dir, std::ldexp(1.f, 31));
        ASSERT_TRUE(hit) << "escaped at bounce " << bounce;
        Vec2 target = hit->point + hit->normal * r;
        ASSERT_TRUE(std::fabs(target.x) < w / 2 && std::fabs(target.y) < h / 2) << "left the area at bounce " << bounce;
        // A contact at distance 0 happens in corners; several in a row would be a ball stuck in place.
        zeroInARow = hit->distance == 0 ? zeroInARow + 1 : 0;
        ASSERT_LT(zeroInARow, 3) << "stuck at bounce " << bounce;
        Vec2 next = Vec2::Reflect(dir, hit->normal).Normalized();
        pos = target;
        dir = next;
      }
    }
}

TEST_F(PhysicsTest, HitsSortedByDistanceWithTiesToTheOlderCollider) {
  GameObject* far = Box({3, 0}, {0.5f, 0.5f});
  GameObject* near = Box({1, 0}, {0.5f, 0.5f});
  GameObject* mid = Box({2, 0}, {0.5f, 0.5f});
  // Two boxes whose faces line up exactly: both touched at the same distance.
  GameObject* tieA = Box({5, 0.25f}, {0.5f, 0.5f});
  GameObject* tieB = Box({5, -0.25f}, {0.5f, 0.5f});
  auto all = Physics2D::CircleCastAll({0, 0}, kR, {1, 0}, 100);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].collider.get(), near->GetComponent<Collider2D>());
  EXPECT_EQ(all[1].collider.get(), mid->GetComponent<Collider2D>());
  EXPECT_EQ(all[2].collider.get(), far->GetComponent<Collider2D>());
  EXPECT_EQ(all[3].collider.get(), tieA->GetComponent<Collider2D>());
  EXPECT_EQ(all[4].collider.get(), tieB->GetComponent<Collider2D>());
  EXPECT_NEAR(all[0].distance, 0.65f, kTol);
  EXPECT_NEAR(all[1].distance, 1.65f, kTol);
  EXPECT_NEAR(all[2].distance, 2.65f, kTol);
  EXPECT_FLOAT_EQ(all[3].distance, all[4].distance);
  EXPECT_EQ(Physics2D::CircleCast({0, 0}, kR, {1, 0}, 100)->collider.get(), near->GetComponent<Collider2D>());
  // Cast from between them: the nearest one behind is not reported.
  auto fromMid = Physics2D::CircleCastAll({1.5f, 0}, kR, {1, 0}, 100);
  ASSERT_EQ(fromMid.size(), 4u);
  EXPECT_EQ(fromMid[0].collider.get(), mid->GetComponent<Collider2D>());
}

// The near cast must give exactly what the full cast gives, cut to the spread past the nearest accepted
// hit: same hits, same order. A dense board of bricks with a few skipped by the filter, many casts.
TEST_F(PhysicsTest, NearCastIsTheFullCastCutToTheSpread) {
  std::vector<GameObject*> skipped;
  const float cell = 4.5f / 11;
  for (int y = 1; y < 14; ++y)
    for (int x = 0; x < 11; ++x) {
      if ((x * 7 + y * 3) % 5 == 0) continue;  // a few gaps
      GameObject* b = Box({-2.25f + cell * (x + 0.5f), -2.9f + cell * (y + 0.5f)}, {cell * 0.92f, cell * 0.92f});
      if ((x + y) % 9 == 0) skipped.push_back(b);
    }
  Box({-2.5f, 0.3f}, {0.5f, 7}, 0, {1, 1});
  Box({2.5f, 0.3f}, {0.5f, 7}, 0, {1, 1});
  Box({0, 3.75f}, {5.5f, 0.5f}, 0, {1, 1});
  auto accept = [&](const Collider2D& c) {
    return std::find(skipped.begin(), skipped.end(), c.gameObject()) == skipped.end();
  };
  const float r = 0.07f, spread = 4 * r;
  for (int i = 0; i < 400; ++i) {
    const float angle = -1.45f + 2.9f * static_cast<float>(i) / 399.0f;
    const Vec2 dir{std::sin(angle), std::cos(angle)};
    const Vec2 from{-2.0f + 4.0f * static_cast<float>((i * 37) % 100) / 100.0f, -2.8f + (i % 7) * 0.5f};
    std::vector<RaycastHit2D> expected;
    for (auto& h : Physics2D::CircleCastAll(from, r, dir, 1e9f))
      if (accept(*h.collider.get())) expected.push_back(h);
    if (!expected.empty()) {
      const float limit = expected.front().distance + spread;
      expected.erase(std::remove_if(expected.begin(), expected.end(),
                                    [&](const RaycastHit2D& h) { return h.distance > limit; }),
                     expected.end());
    }
    auto near = Physics2D::CircleCastNear(from, r, dir, 1e9f, Physics2D::kAllLayers, spread, accept);
    ASSERT_EQ(near.size(), expected.size()) << "cast " << i;
    for (size_t k = 0; k < near.size(); ++k) {
      EXPECT_EQ(near[k].collider.get(), expected[k].collider.get()) << "cast " << i << " hit " << k;
      EXPECT_EQ(near[k].distance, expected[k].distance) << "cast " << i << " hit " << k;
    }
  }
}

TEST_F(PhysicsTest, TriggersAndLayerMasks) {
  GameObject* trigger = Box({1, 0}, {0.2f, 0.2f});
  trigger->GetComponent<Collider2D>()->SetTrigger(true);
  GameObject* enemy = Box({2, 0}, {0.2f, 0.2f}, 0, {1, 1}, 3);
  GameObject* top = Box({3, 0}, {0.2f, 0.2f}, 0, {1, 1}, 31);
  GameObject* bad = Box({4, 0}, {0.2f, 0.2f}, 0, {1, 1}, 40);  // no such layer: never hit
  auto& world = Engine::Service<CollisionWorld>();
  EXPECT_TRUE(world.queriesHitTriggers);
  EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, kR, {1, 0}, 10).size(), 3u);
  EXPECT_EQ(Physics2D::CircleCast({0, 0}, kR, {1, 0}, 10)->collider.get(), trigger->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), trigger->GetComponent<Collider2D>());
  world.queriesHitTriggers = false;
  EXPECT_EQ(Physics2D::CircleCast({0, 0}, kR, {1, 0}, 10)->collider.get(), enemy->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
  EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, kR, {1, 0}, 10, 1 << 0).size(), 0u);
  EXPECT_EQ(Physics2D::CircleCast({0, 0}, kR, {1, 0}, 10, 1 << 31)->collider.get(), top->GetComponent<Collider2D>());
  auto two = Physics2D::CircleCastAll({0, 0}, kR, {1, 0}, 10, (1 << 3) | (1 << 31));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].collider.get(), enemy->GetComponent<Collider2D>());
  // Layer changes apply at once.
  enemy->SetLayer(5);
  EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, kR, {1, 0}, 10, 1 << 3).size(), 0u);
  EXPECT_FALSE(Physics2D::Raycast({3.9f, 0}, {1, 0}, 10));
  (void)bad;
}

TEST_F(PhysicsTest, CollidersFollowTheirTransformAndParameters) {
  GameObject* parent = GameObject::Create("board");
  GameObject* go = Box({1, 0}, {0.5f, 0.5f});
  go->transform()->SetParent(parent->transform());
  auto* box = go->GetComponent<BoxCollider2D>();
  auto dist = [] {
    auto h = Physics2D::CircleCast({0, 0}, kR, {1, 0}, 100);
    return h ? h->distance : -1.f;
  };
  EXPECT_NEAR(dist(), 0.65f, kTol);
  go->transform()->SetPosition({2, 0, 0});
  EXPECT_NEAR(dist(), 1.65f, kTol);
  parent->transform()->SetLocalPosition({1, 0, 0});  // moving the parent moves the collider
  EXPECT_NEAR(dist(), 2.65f, kTol);
  parent->transform()->SetLocalScale(2.f);  // child now at x = 1 + 2*1 = 3, half width 0.5
  EXPECT_NEAR(dist(), 4.4f, kTol);
  parent->transform()->SetLocalScale(1.f);
  box->SetSize({1, 1});
  EXPECT_NEAR(dist(), 2.4f, kTol);
  box->SetOffset({0.5f, 0});
  EXPECT_NEAR(dist(), 2.9f, kTol);
  parent->transform()->SetLocalRotation(90);  // board turned about its origin at (1, 0)
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, kR, {1, 0}, 100));
  EXPECT_NEAR(Physics2D::CircleCast({1, -5}, kR, {0, 1}, 100)->distance, 6.9f, kTol);
  go->transform()->SetParent(nullptr);  // world transform kept on re-parenting
  EXPECT_NEAR(Physics2D::CircleCast({1, -5}, kR, {0, 1}, 100)->distance, 6.9f, kTol);
  // Moved far off: the old place is empty and the tree still finds it at the new one.
  go->transform()->SetPosition({50, 50, 0});
  EXPECT_FALSE(Physics2D::CircleCast({1, -5}, kR, {0, 1}, 100));
  EXPECT_TRUE(Physics2D::CircleCast({50, 40}, kR, {0, 1}, 100));
  EXPECT_NEAR(box->bounds().center().x, 50, 1e-4f);
  // Asking the collider itself about a moved transform must not leave the world's copy behind.
  go->transform()->SetPosition({60, 50, 0});
  EXPECT_TRUE(box->OverlapPoint({60, 50.5f}));
  EXPECT_TRUE(Physics2D::CircleCast({60, 40}, kR, {0, 1}, 100));
}

// Queries skip the per-collider check while no transform a collider follows has changed; every way
// of moving a collider through its ancestors must still reach the next query.
TEST_F(PhysicsTest, QueriesSeeEveryAncestorChangeAfterQuietQueries) {
  GameObject* grand = GameObject::Create("grand");
  GameObject* parent = GameObject::Create("parent", grand->transform());
  GameObject* go = GameObject::Create("box", parent->transform());
  go->transform()->SetLocalPosition({1, 0, 0});
  go->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  GameObject* ball = GameObject::Create("ball");  // moves every step, follows nothing
  GameObject* stranger = GameObject::Create("stranger");
  auto dist = [&] {
    ball->transform()->SetPosition({0.01f * static_cast<float>(engine.scene().objectCount()), 9, 0});
    auto h = Physics2D::CircleCast({0, 0}, kR, {1, 0}, 100);
    return h ? h->distance : -1.f;
  };
  EXPECT_NEAR(dist(), 0.65f, kTol);
  EXPECT_NEAR(dist(), 0.65f, kTol);
  grand->transform()->SetLocalPosition({1, 0, 0});
  EXPECT_NEAR(dist(), 1.65f, kTol);
  // Under a parent that no collider followed until now; then that parent moves, then its own
  // new parent takes it along.
  parent->transform()->SetParent(stranger->transform(), false);
  EXPECT_NEAR(dist(), 0.65f, kTol);
  stranger->transform()->SetLocalPosition({2, 0, 0});
  EXPECT_NEAR(dist(), 2.65f, kTol);
  stranger->transform()->SetLocalRotation(180);  // box now at x = 2 - 1, turned with it
  EXPECT_NEAR(dist(), 0.65f, kTol);
  stranger->transform()->SetRotation(0);
  stranger->transform()->SetLocalScale(2.f);  // box at x = 2 + 2
  EXPECT_NEAR(dist(), 3.4f, kTol);
  parent->transform()->SetParent(nullptr, false);  // back at the origin, unscaled
  EXPECT_NEAR(dist(), 0.65f, kTol);
  stranger->transform()->SetLocalPosition({-5, 0, 0});  // no longer an ancestor
  EXPECT_NEAR(dist(), 0.65f, kTol);
}

TEST_F(PhysicsTest, WithoutAutoSyncTransformsAreReadAtPhaseBoundaries) {
  auto& world = Engine::Service<CollisionWorld>();
  world.autoSyncTransforms = false;
  GameObject* go = Box({1, 0}, {0.5f, 0.5f});
  auto* box = go->GetComponent<BoxCollider2D>();
  auto dist = [] {
    auto h = Physics2D::CircleCast({0, 0}, kR, {1, 0}, 100);
    return h ? h->distance : -1.f;
  };
  EXPECT_NEAR(dist(), 0.65f, kTol);  // a new collider is there at once
  go->transform()->SetPosition({2, 0, 0});
  EXPECT_NEAR(dist(), 0.65f, kTol);  // stale until the next phase
  engine.Frame(0.02f);
  EXPECT_NEAR(dist(), 1.65f, kTol);
  go->transform()->SetPosition({3, 0, 0});
  world.SyncTransforms();
  EXPECT_NEAR(dist(), 2.65f, kTol);
  box->SetSize({1, 1});  // the collider's own settings apply at once
  EXPECT_NEAR(dist(), 2.4f, kTol);
  box->SetEnabled(false);
  EXPECT_LT(dist(), 0);
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreGone) {
  GameObject* go = Box({1, 0}, {0.5f, 0.5f});
  auto* col = go->GetComponent<Collider2D>();
  auto& world = Engine::Service<CollisionWorld>();
  auto hits = [] { return Physics2D::CircleCastAll({0, 0}, kR, {1, 0}, 100).size(); };
  EXPECT_EQ(hits(), 1u);
  col->SetEnabled(false);
  EXPECT_EQ(hits(), 0u);
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
  col->SetEnabled(true);
  EXPECT_EQ(hits(), 1u);
  go->SetActive(false);
  EXPECT_EQ(hits(), 0u);
  go->SetActive(true);
  EXPECT_EQ(hits(), 1u);
  // A child collider goes with its destroyed parent; a hit kept from before reads as empty.
  GameObject* parent = GameObject::Create("p");
  GameObject* child = Box({2, 0}, {0.5f, 0.5f});
  child->transform()->SetParent(parent->transform());
  auto kept = Physics2D::CircleCastAll({0, 0}, kR, {1, 0}, 100);
  ASSERT_EQ(kept.size(), 2u);
  Destroy(parent);
  Destroy(go);
  EXPECT_EQ(hits(), 2u);  // still there until the end of the frame
  engine.Frame(0);
  EXPECT_EQ(hits(), 0u);
  EXPECT_EQ(world.colliderCount(), 0u);
  EXPECT_FALSE(kept[0].collider);
  EXPECT_FALSE(kept[1].collider);
  // Destroying only the component.
  GameObject* other = Box({1, 0}, {0.5f, 0.5f});
  Destroy(other->GetComponent<Collider2D>());
  engine.Frame(0);
  EXPECT_EQ(hits(), 0u);
  EXPECT_TRUE(other->GetComponent<Collider2D>() == nullptr);
}

TEST_F(PhysicsTest, OverlapQueries) {
  GameObject* box = Box({0, 0}, {1, 1});
  GameObject* tri = Triangle({2, 0}, 90);  // legs along +y and -x from (2, 0)
  GameObject* circle = Circle({0, 3}, 0.5f);
  auto* boxC = box->GetComponent<Collider2D>();
  auto* triC = tri->GetComponent<Collider2D>();
  auto* circleC = circle->GetComponent<Collider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.4f}), boxC);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), boxC);  // the boundary counts
  EXPECT_EQ(Physics2D::OverlapPoint({0.51f, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.8f, 0.1f}), triC);
  EXPECT_EQ(Physics2D::OverlapPoint({2.1f, 0.1f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 0.5f}), nullptr);  // beyond the hypotenuse
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3.49f}), circleC);
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0}, 1 << 4), nullptr);
  EXPECT_TRUE(boxC->OverlapPoint({0, 0}));
  EXPECT_FALSE(boxC->OverlapPoint({0, 0.6f}));

  EXPECT_EQ(Physics2D::OverlapCircleAll({0.625f, 0}, 0.125f), std::vector<Collider2D*>{boxC});  // touching counts
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.63f, 0}, 0.125f).empty());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0.5f + 0.08f, 0.5f + 0.08f}, 0.1f).empty());  // 0.113 from the corner
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.2f, 1.5f}, 2.0f), (std::vector<Collider2D*>{boxC, triC, circleC}));
  GameObject* inner = Box({0, 0}, {0.2f, 0.2f});
  EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{boxC, inner->GetComponent<Collider2D>()}));
}

TEST_F(PhysicsTest, OddInputs) {
  Box({1, 0}, {0.5f, 0.5f});
  const float nan = std::nanf("");
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, kR, {0, 0}, 10));
  EXPECT_FALSE(Physics2D::CircleCast({nan, 0}, kR, {1, 0}, 10));
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, kR, {1, nan}, 10));
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, nan, {1, 0}, 10));
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, kR, {1, 0}, nan));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({nan, 0}, 1).empty());
  // Unnormalised direction, infinite distance (fraction 0), zero distance (start contacts only).
  auto h = Physics2D::CircleCast({0, 0}, kR, {5, 0}, INFINITY);
  ASSERT_TRUE(h);
  EXPECT_NEAR(h->distance, 0.65f, kTol);
  EXPECT_EQ(h->fraction, 0.f);
  EXPECT_FALSE(Physics2D::CircleCast({0, 0}, kR, {1, 0}, 0));
  EXPECT_TRUE(Physics2D::CircleCast({0.65f, 0}, kR, {1, 0}, 0));
  EXPECT_TRUE(Physics2D::CircleCast({0.65f, 0}, kR, {1, 0}, -3));  // a negative distance is 0
  // A radius beyond the broad phase's margin is still exact.
  // The path passes 0.65 above the box, outside the boxes fattened for small balls.
  auto big = Physics2D::CircleCast({-3, 0.9f}, 1.0f, {1, 0}, 10);
  ASSERT_TRUE(big);
  const float dx = std::sqrt(1 - 0.65f * 0.65f);
  EXPECT_NEAR(big->distance, 3 + 0.75f - dx, kTol);
  ExpectNear(big->normal, {-dx, 0.65f}, "normal");
  ExpectNear(big->point, {0.75f, 0.25f}, "point");
  // Degenerate polygons collide with nothing; an unordered, non-convex list uses its hull.
  GameObject* line = GameObject::Create("line");
  line->AddComponent<PolygonCollider2D>()->SetPoints({{0, 5}, {1, 5}, {2, 5}});
  EXPECT_FALSE(Physics2D::CircleCast({0.5f, 6}, kR, {0, -1}, 10));
  GameObject* messy = GameObject::Create("messy");
  messy->AddComponent<PolygonCollider2D>()->SetPoints({{0, 8}, {1, 9}, {1, 8}, {0.6f, 8.3f}, {0, 9}});
  auto m = Physics2D::CircleCast({0.5f, 10}, kR, {0, -1}, 10);
  ASSERT_TRUE(m);
  EXPECT_NEAR(m->distance, 0.9f, kTol);
}

TEST(PhysicsWorldLifetime, EachEngineHasItsOwnWorld) {
  {
    Engine engine;
    GameObject::Create("a")->AddComponent<CircleCollider2D>();
    ASSERT_TRUE(Physics2D::OverlapPoint({0, 0}));
  }
  Engine engine;
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

}  // namespace
