#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace eng;

// The cast grid and the tree are two broad phases for the same exact test: whichever walks, every
// query must give the same hits in the same order, bit for bit.
namespace {

enum class Kind { All, Nearest, Ray, RayAll, Near };
const char* KindName(Kind k) {
  switch (k) {
    case Kind::All: return "CircleCastAll";
    case Kind::Nearest: return "CircleCast";
    case Kind::Ray: return "Raycast";
    case Kind::RayAll: return "RaycastAll";
    case Kind::Near: return "CircleCastNear";
  }
  return "?";
}

struct Query {
  Kind kind;
  Vec2 origin;
  float radius;  // unused by the rays
  Vec2 dir;
  float distance;
  int mask = Physics2D::kAllLayers;
  float spread = 0;  // Near only
};

std::string Describe(const Query& q) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "%s(origin {%a, %a}, radius %a, dir {%a, %a}, distance %a, mask %#x, spread %a)",
                KindName(q.kind), q.origin.x, q.origin.y, q.radius, q.dir.x, q.dir.y, q.distance,
                static_cast<unsigned>(q.mask), q.spread);
  return buf;
}

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

::testing::AssertionResult SameHits(const std::vector<RaycastHit2D>& a, const std::vector<RaycastHit2D>& b) {
  auto describe = [](const RaycastHit2D& h) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "%p d %a f %a p {%a, %a} n {%a, %a} c {%a, %a}",
                  static_cast<const void*>(h.collider.raw()), h.distance, h.fraction, h.point.x, h.point.y,
                  h.normal.x, h.normal.y, h.centroid.x, h.centroid.y);
    return std::string(buf);
  };
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    if (i >= a.size()) return ::testing::AssertionFailure() << "hit " << i << " only second: " << describe(b[i]);
    if (i >= b.size()) return ::testing::AssertionFailure() << "hit " << i << " only first: " << describe(a[i]);
    const RaycastHit2D &x = a[i], &y = b[i];
    if (x.collider.raw() != y.collider.raw() || !SameBits(x.distance, y.distance) ||
        !SameBits(x.fraction, y.fraction) || !SameBits(x.point.x, y.point.x) || !SameBits(x.point.y, y.point.y) ||
        !SameBits(x.normal.x, y.normal.x) || !SameBits(x.normal.y, y.normal.y) ||
        !SameBits(x.centroid.x, y.centroid.x) || !SameBits(x.centroid.y, y.centroid.y))
      return ::testing::AssertionFailure() << "hit " << i << " differs:\n  " << describe(x) << "\n  " << describe(y);
  }
  return ::testing::AssertionSuccess();
}

// Objects tagged "skip" are refused by the near casts' filter, and so are triggers (as the ball does).
bool Accept(const Collider2D& c) { return !c.isTrigger() && c.gameObject()->tag() != "skip"; }

// Our own uniform mapping over a fixed-seed generator, the same on every platform.
struct Rng {
  std::mt19937 gen;
  explicit Rng(uint32_t seed) : gen(seed) {}
  float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(gen() / 4294967296.0); }
  int Below(int n) { return static_cast<int>(gen() % static_cast<uint32_t>(n)); }
  bool Chance(float p) { return Uniform(0, 1) < p; }
};

class CastGridTest : public ::testing::Test {
 public:
  Engine engine;
  int failures = 0;
  long checked = 0;

  static GameObject* Box(Vec2 pos, Vec2 size, float rot = 0, Vec2 scale = {1, 1}, int layer = 0) {
    GameObject* go = GameObject::Create("box");
    go->transform()->SetLocalPosition({pos.x, pos.y, 0});
    go->transform()->SetLocalRotation(rot);
    go->transform()->SetLocalScale({scale.x, scale.y, 1});
    go->SetLayer(layer);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  }
  static GameObject* Circle(Vec2 pos, float radius, int layer = 0) {
    GameObject* go = GameObject::Create("circle");
    go->transform()->SetLocalPosition({pos.x, pos.y, 0});
    go->SetLayer(layer);
    go->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return go;
  }
  // Right triangle with the right angle at the object's origin and legs of length 1 along +x, +y.
  static GameObject* Triangle(Vec2 pos, float rot = 0, int layer = 0) {
    GameObject* go = GameObject::Create("triangle");
    go->transform()->SetLocalPosition({pos.x, pos.y, 0});
    go->transform()->SetLocalRotation(rot);
    go->SetLayer(layer);
    go->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    return go;
  }

  static std::vector<RaycastHit2D> Run(const Query& q, bool grid) {
    Physics2D::world().useCastGrid = grid;
    std::vector<RaycastHit2D> out;
    switch (q.kind) {
      case Kind::All: out = Physics2D::CircleCastAll(q.origin, q.radius, q.dir, q.distance, q.mask); break;
      case Kind::Nearest:
        if (auto h = Physics2D::CircleCast(q.origin, q.radius, q.dir, q.distance, q.mask)) out.push_back(*h);
        break;
      case Kind::Ray:
        if (auto h = Physics2D::Raycast(q.origin, q.dir, q.distance, q.mask)) out.push_back(*h);
        break;
      case Kind::RayAll: out = Physics2D::RaycastAll(q.origin, q.dir, q.distance, q.mask); break;
      case Kind::Near:
        out = Physics2D::CircleCastNear(q.origin, q.radius, q.dir, q.distance, q.mask, q.spread, Accept);
        break;
    }
    return out;
  }

  // Grid on and grid off agree; the nearest cast is the full cast's first hit and the near cast is
  // the full cast cut to the spread, in both modes. Stops reporting after a few failures.
  void Check(const Query& q, const std::string& where) {
    if (failures >= 8) return;
    ++checked;
    const bool gridFirst = checked % 2 == 0;  // either mode may be the one that grows the margin
    auto first = Run(q, gridFirst);
    auto second = Run(q, !gridFirst);
    auto& grid = gridFirst ? first : second;
    auto& tree = gridFirst ? second : first;
    auto fail = [&](const ::testing::AssertionResult& r, const char* what) {
      if (r) return;
      ++failures;
      ADD_FAILURE() << where << ": " << what << "\n  " << Describe(q) << "\n  " << r.message();
    };
    fail(SameHits(grid, tree), "grid vs tree");
    if (q.kind == Kind::Nearest || q.kind == Kind::Near) {
      Query full = q;
      full.kind = Kind::All;
      for (bool mode : {true, false}) {
        auto all = Run(full, mode);
        std::vector<RaycastHit2D> expected;
        if (q.kind == Kind::Nearest) {
          // Hits whose distances round to the same float may come in either order.
          auto same = std::find_if(all.begin(), all.end(), [&](const RaycastHit2D& h) {
            return !grid.empty() && h.collider.raw() == (mode ? grid : tree).front().collider.raw();
          });
          if (same != all.end() && SameBits(same->distance, all.front().distance)) expected.push_back(*same);
          else if (!all.empty()) expected.push_back(all.front());
        } else {
          for (auto& h : all)
            if (Accept(*h.collider.raw())) expected.push_back(h);
          if (!expected.empty()) {
            const float limit = expected.front().distance + std::max(0.f, q.spread);
            std::erase_if(expected, [&](const RaycastHit2D& h) { return h.distance > limit; });
          }
        }
        fail(SameHits(mode ? grid : tree, expected), mode ? "cut of the full cast (grid)" : "cut of the full cast (tree)");
      }
    }
  }

  // A random cast of a random kind, mostly over the board, some from far outside it.
  static Query RandomQuery(Rng& rng, float& largestRadius, bool grow = false) {
    Query q;
    q.kind = static_cast<Kind>(rng.Below(5));
    const float reach = rng.Chance(0.2f) ? 40.f : 6.f;
    q.origin = {rng.Uniform(-reach, reach), rng.Uniform(-reach, reach)};
    const float angle = rng.Uniform(0, 6.2831853f);
    const float len = rng.Chance(0.1f) ? 1e-3f : (rng.Chance(0.1f) ? 1e3f : 1.f);  // need not be unit
    q.dir = {std::cos(angle) * len, std::sin(angle) * len};
    if (rng.Chance(0.1f)) q.dir = rng.Chance(0.5f) ? Vec2{rng.Chance(0.5f) ? 1.f : -1.f, 0} : Vec2{0, rng.Chance(0.5f) ? 1.f : -1.f};
    const float radii[] = {0, 0.07f, 0.07f, 0.2f};
    q.radius = radii[rng.Below(4)];
    if (grow) largestRadius = q.radius = largestRadius * 1.5f;  // grows the margin
    const int pick = rng.Below(10);
    q.distance = pick == 0 ? 0.f : pick == 1 ? INFINITY : pick == 2 ? 1e9f : rng.Uniform(0, 12);
    const int masks[] = {Physics2D::kAllLayers, Physics2D::kAllLayers, 1 << 0, (1 << 1) | (1 << 2), 0xA, ~(1 << 3)};
    q.mask = masks[rng.Below(6)];
    const float spreads[] = {0, 0.28f, 1.f};
    q.spread = spreads[rng.Below(3)];
    return q;
  }
};

struct Board {
  std::vector<GameObject*> objects;  // with or without a collider still
  std::vector<GameObject*> parents;
};

GameObject* AddRandom(Rng& rng, Board& s) {
  const Vec2 pos{rng.Uniform(-3, 3), rng.Uniform(-4, 4)};
  const int layer = rng.Below(4);
  GameObject* go = nullptr;
  switch (rng.Below(4)) {
    case 0:
      go = CastGridTest::Box(pos, {rng.Uniform(0.05f, 1), rng.Uniform(0.05f, 1)}, 0, {1, 1}, layer);
      break;
    case 1:
      go = CastGridTest::Box(pos, {rng.Uniform(0.05f, 1), rng.Uniform(0.05f, 1)}, rng.Uniform(-180, 180),
                             {rng.Uniform(0.5f, 2), rng.Uniform(0.5f, 2)}, layer);
      break;
    case 2: go = CastGridTest::Circle(pos, rng.Uniform(0.03f, 0.5f), layer); break;
    case 3:
      go = CastGridTest::Triangle(pos, rng.Uniform(-180, 180), layer);
      go->transform()->SetLocalScale({rng.Chance(0.3f) ? -0.5f : 0.5f, rng.Uniform(0.3f, 1), 1});
      break;
  }
  if (rng.Chance(0.15f)) go->GetComponent<Collider2D>()->SetTrigger(true);
  if (rng.Chance(0.2f)) go->SetTag("skip");
  if (!s.parents.empty() && rng.Chance(0.3f)) go->transform()->SetParent(s.parents[rng.Below(static_cast<int>(s.parents.size()))]->transform(), rng.Chance(0.5f));
  s.objects.push_back(go);
  return go;
}

// Moves, turns, scales, re-parents, toggles and destroys some of the scene, and adds to it.
void Mutate(Rng& rng, Board& s) {
  for (int n = 0; n < 12 && !s.objects.empty(); ++n) {
    const int i = rng.Below(static_cast<int>(s.objects.size()));
    GameObject* go = s.objects[i];
    Transform* t = go->transform();
    Collider2D* c = go->GetComponent<Collider2D>();
    switch (rng.Below(11)) {
      case 0: t->SetLocalPosition({rng.Uniform(-3, 3), rng.Uniform(-4, 4), 0}); break;
      case 1: t->SetLocalRotation(rng.Uniform(-180, 180)); break;
      case 2: t->SetLocalScale({rng.Uniform(0.3f, 2.5f), rng.Uniform(0.3f, 2.5f), 1}); break;
      case 3: {
        GameObject* p = rng.Chance(0.3f) ? nullptr : s.parents[rng.Below(static_cast<int>(s.parents.size()))];
        t->SetParent(p ? p->transform() : nullptr, rng.Chance(0.5f));
        break;
      }
      case 4:
        if (c) c->SetEnabled(!c->enabled());
        break;
      case 5: go->SetActive(!go->activeSelf()); break;
      case 6:
        Destroy(go);
        s.objects.erase(s.objects.begin() + i);
        break;
      case 7:
        if (c) Destroy(c);
        break;
      case 8: go->SetLayer(rng.Below(5)); break;
      case 9:
        if (c) c->SetTrigger(!c->isTrigger());
        break;
      case 10:  // the collider's own shape: grows or shrinks on one side only
        if (auto* b = go->GetComponent<BoxCollider2D>()) {
          const Vec2 size{rng.Uniform(0.05f, 2), b->size().y};
          b->SetOffset({b->offset().x + (size.x - b->size().x) / 2, b->offset().y});
          b->SetSize(size);
        } else if (auto* r = go->GetComponent<CircleCollider2D>()) {
          r->SetRadius(rng.Uniform(0.03f, 0.8f));
        } else if (auto* p = go->GetComponent<PolygonCollider2D>()) {
          p->SetPoints({{0, 0}, {rng.Uniform(0.2f, 2), 0}, {0, rng.Uniform(0.2f, 2)}});
        }
        break;
    }
  }
  // The boards themselves move, which moves every collider under them.
  GameObject* p = s.parents[rng.Below(static_cast<int>(s.parents.size()))];
  p->transform()->SetLocalPosition({rng.Uniform(-1, 1), rng.Uniform(-1, 1), 0});
  p->transform()->SetLocalRotation(rng.Uniform(-30, 30));
  p->transform()->SetLocalScale(rng.Uniform(0.7f, 1.4f));
  for (int n = rng.Below(6); n > 0; --n) AddRandom(rng, s);
}

// One seed per engine: the grid's range only grows, so each scene starts from an empty world.
class CastGridRandomTest : public CastGridTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(CastGridRandomTest, RandomScenesGiveTheSameHitsWithAndWithoutTheGrid) {
  const uint32_t seed = GetParam();
  Rng rng(seed);
  Board s;
  GameObject* board = GameObject::Create("board");
  s.parents = {board, GameObject::Create("row", board->transform()), GameObject::Create("loose")};
  for (int i = 0; i < 60; ++i) AddRandom(rng, s);
  // Bricks packed edge to edge on whole and half units, as the game lays them out.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) s.objects.push_back(Box({-1.5f + 0.5f * x, 1.f + 0.5f * y}, {0.5f, 0.5f}));
  float largestRadius = 0.2f;
  GameObject* wanderer = Box({0, 0}, {0.3f, 0.3f}, 0, {1, 1}, 1);
  GameObject* far = nullptr;
  GameObject* huge = nullptr;
  for (int round = 0; round < 40; ++round) {
    const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round);
    for (int i = 0; i < 250; ++i) Check(RandomQuery(rng, largestRadius, i == 60 && round % 12 == 10), where);
    // Casts that start inside a shape.
    for (int i = 0; i < 10 && !s.objects.empty(); ++i) {
      GameObject* go = s.objects[rng.Below(static_cast<int>(s.objects.size()))];
      Vec3 p = go->transform()->position();
      Query q = RandomQuery(rng, largestRadius);
      q.origin = {p.x + rng.Uniform(-0.05f, 0.05f), p.y + rng.Uniform(-0.05f, 0.05f)};
      Check(q, where + " inside");
    }
    Mutate(rng, s);
    // The hard cases arrive one by one: a collider stepping out of the grid's range, one far
    // away (the grid then spans a huge range), one much larger than the board.
    if (round >= 5) wanderer->transform()->SetLocalPosition({1.5f * static_cast<float>(round - 5), 0.7f, 0});
    // The huge one comes first: once the range is vast, no collider is too large for its cells.
    if (round == 8) huge = Box({0, 0}, {200, 200}, 0, {1, 1}, 3);
    if (round == 11) huge->transform()->SetLocalRotation(17);
    if (round == 14) far = Circle({1e4f, -3e3f}, 0.5f, 2);
    if (round == 22) far->transform()->SetLocalPosition({1e6f, 1e6f, 0});
    if (round == 30) Destroy(far);
    // Casts while destroyed colliders are still there, then after they are gone.
    for (int i = 0; i < 20; ++i) Check(RandomQuery(rng, largestRadius), where + " before the flush");
    engine.Frame(0);
  }
  EXPECT_GT(checked, 4000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CastGridRandomTest, ::testing::Values(1u, 7u, 2024u));

// Casts exactly along the grid's cell edges, from outside the grid, with zero and infinite
// distances. All the boxes lie on halves of a unit and are created before the first cast, so the
// first build of the grid is known: cells of 0.25 from its corner at (x0, y0).
TEST_F(CastGridTest, CastsAlongCellEdgesAndFromOutside) {
  std::vector<GameObject*> boxes;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x * 5 + y * 3) % 7 != 0) boxes.push_back(Box({-2 + 0.5f * x, -1 + 0.5f * y}, {0.5f, 0.5f}));
  boxes.push_back(Box({0.25f, -2.5f}, {4, 0.25f}));
  // The grid's first build over the fat boxes (each grown by the margin the tree uses).
  const float m = 0.1f + 1e-4f;
  double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
  for (GameObject* b : boxes) {
    Rect r = b->GetComponent<Collider2D>()->bounds();
    lo[0] = std::min(lo[0], double(r.x - m)), lo[1] = std::min(lo[1], double(r.y - m));
    hi[0] = std::max(hi[0], double(r.xMax() + m)), hi[1] = std::max(hi[1], double(r.yMax() + m));
  }
  const double extent = std::max(hi[0] - lo[0], hi[1] - lo[1]);
  const double pad = extent * 0.25 + 0.5;
  const double x0 = lo[0] - pad, y0 = lo[1] - pad;
  ASSERT_LT(extent + 2 * pad, 64.0);  // cells of the smallest size

  std::vector<Query> queries;
  const Kind kinds[] = {Kind::All, Kind::Nearest, Kind::Ray, Kind::RayAll, Kind::Near};
  const float radii[] = {0, 0.07f, 0.2f};
  const Vec2 dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -2}};
  auto add = [&](Vec2 o, float dist) {
    for (Kind k : kinds)
      for (float r : radii)
        for (Vec2 d : dirs) queries.push_back({k, o, r, d, dist, Physics2D::kAllLayers, 0.28f});
  };
  // The first cast builds the grid; check it against the prediction's edges afterwards.
  for (int k = 0; k < 40; ++k) {
    const double ex = x0 + 0.25 * k, ey = y0 + 0.25 * k;
    for (float e : {static_cast<float>(ex), std::nextafter(static_cast<float>(ex), -1e9f),
                    std::nextafter(static_cast<float>(ex), 1e9f)}) {
      add({e, 0.3f}, 20);
      add({e, static_cast<float>(y0) - 1}, 20);  // from below the grid
    }
    for (float e : {static_cast<float>(ey), std::nextafter(static_cast<float>(ey), -1e9f),
                    std::nextafter(static_cast<float>(ey), 1e9f)}) {
      add({0.3f, e}, INFINITY);
      add({static_cast<float>(x0) - 5, e}, 1e9f);  // from left of the grid
    }
  }
  // A lattice of eighths over the board and beyond its edges, with zero, short and infinite distances.
  for (int j = -40; j <= 40; j += 3)
    for (int i = -32; i <= 32; i += 3) {
      const Vec2 o{0.125f * i, 0.125f * j};
      add(o, 0);
      add(o, 0.5f);
      add(o, INFINITY);
    }
  // From far outside, entering the grid from each side and through its corners.
  for (Vec2 o : {Vec2{-100, 0.25f}, Vec2{100, -1}, Vec2{0.5f, -100}, Vec2{-0.75f, 100}, Vec2{-50, -50}, Vec2{60, 60}})
    add(o, 1e9f);
  for (const Query& q : queries) Check(q, "edges");
}

// 0.75 - 0.07f is a hair below 0.68f, so the reported distance rounds up past the exact one: a near
// cast with no spread must still keep its own nearest hit.
TEST_F(CastGridTest, NearCastWithoutSpreadKeepsTheNearestHit) {
  GameObject* box = Box({1, 0}, {0.5f, 0.5f});
  for (bool grid : {true, false}) {
    Physics2D::world().useCastGrid = grid;
    auto near = Physics2D::CircleCastNear({0, 0}, 0.07f, {1, 0}, 10, Physics2D::kAllLayers, 0,
                                          [](const Collider2D&) { return true; });
    ASSERT_EQ(near.size(), 1u) << "grid " << grid;
    EXPECT_EQ(near[0].collider.get(), box->GetComponent<Collider2D>());
    EXPECT_EQ(near[0].distance, Physics2D::CircleCast({0, 0}, 0.07f, {1, 0}, 10)->distance);
  }
}

// No colliders, one collider, one that is destroyed, one that only a huge cast reaches.
TEST_F(CastGridTest, EmptyAndLoneColliderWorlds) {
  const Query probes[] = {
      {Kind::All, {0, 0}, 0.07f, {1, 0}, INFINITY},   {Kind::Nearest, {-5, 0}, 0.2f, {1, 0.1f}, 10},
      {Kind::Ray, {0.3f, 0.3f}, 0, {0, -1}, 0},       {Kind::RayAll, {3, 3}, 0, {-1, -1}, 1e9f},
      {Kind::Near, {0, -3}, 0.07f, {0, 1}, 20, -1, 0.28f},
      {Kind::All, {0.5f, 0.5f}, 0.07f, {-1, -1}, 0},  {Kind::All, {0, 20}, 15.f, {0, -1}, 30},
  };
  auto checkAll = [&](const char* where) {
    for (const Query& q : probes) Check(q, where);
  };
  checkAll("empty");
  GameObject* lone = Box({0, 0}, {1, 1});
  checkAll("one box");
  lone->transform()->SetLocalPosition({0.4f, 0.1f, 0});
  lone->transform()->SetLocalRotation(33);
  checkAll("one box moved");
  lone->GetComponent<Collider2D>()->SetEnabled(false);
  checkAll("one box disabled");
  lone->GetComponent<Collider2D>()->SetEnabled(true);
  Destroy(lone);
  checkAll("one box destroyed, before the flush");
  engine.Frame(0);
  checkAll("one box gone");
  // Grows to the right from a fixed left edge, into cells it did not cover, then shrinks back.
  GameObject* bar = Box({-1, 2}, {0.2f, 0.2f});
  auto* barBox = bar->GetComponent<BoxCollider2D>();
  for (int step = 0; step < 60; ++step) {
    const float w = 0.2f + 0.1f * static_cast<float>(step < 30 ? step : 60 - step);
    barBox->SetOffset({w / 2 - 0.1f, 0});
    barBox->SetSize({w, 0.2f});
    for (float x : {-0.95f, -1.f + w * 0.5f, -1.f + w - 0.02f, -1.f + w + 0.02f})
      for (Kind k : {Kind::All, Kind::Nearest})
        Check({k, {x, 0}, 0.07f, {0, 1}, 10}, "bar step " + std::to_string(step));
  }
  Destroy(bar);
  engine.Frame(0);
  GameObject* huge = Box({0, 0}, {200, 200});
  checkAll("only a collider too large for the cells");
  Box({0.5f, 0.5f}, {0.5f, 0.5f});
  checkAll("one beside it");
  Destroy(huge);
  engine.Frame(0);
  GameObject* c = Circle({1e6f, 0}, 1);
  checkAll("one far circle");
  c->transform()->SetLocalPosition({0, 0, 0});
  checkAll("the circle back");
  EXPECT_EQ(failures, 0);
}

}  // namespace
