/*
 * Follows single balls rather than volleys: most flight tests put one ball into play, aim it with
 * Hit and step physics until its target changes, then read direction, speed and brick hit counts.
 * The cast, the contact-point geometry and the loop and stuck checks are called directly with
 * hand-made input, so no flight is needed to reach their edge cases.
 */
#include <cmath>

#include "tests/cannon/CannonFixture.h"

using namespace cannon_test;

using eng::Vec2;

namespace {

// Re-exports RecordCollision as public, so a contact history can be fed in by hand.
struct ProbeBall : BallBase {
  using BallBase::RecordCollision;
};

class BallTest : public CannonTest {
 protected:
  // The position is set before Hit because Hit plans the first segment from it; callers read
  // Target() as soon as this returns.
  BallBase* Launch(Vec2 at, Vec2 dir) {
    BallBase* b = cannon()->AddTempBallToWork(BallSpecies::Common);
    b->transform()->SetPosition(eng::Vec3(at));
    b->Hit(dir);
    return b;
  }
  // Steps physics until the ball's target changes (it arrived and planned its next segment).
  bool StepToNextContact(BallBase* b, int maxFrames = 600) {
    // A target that becomes empty also counts as a change, so true alone does not prove that
    // another segment was planned.
    auto t = b->Target();
    return engine.RunUntil([&] { return b->Target() != t; }, maxFrames, 0.02f);
  }
};

TEST_F(BallTest, StraightAtAWallMirrorsAndTheBoostDecays) {
  BallBase* b = Launch({0, 0}, {1, 0});
  float r = b->ColliderRadius();
  ASSERT_NEAR(r, 0.07f, 1e-6);
  ASSERT_TRUE(b->Target());
  // The target is where the ball's centre stops, one radius short of the wall: 2.25 - 0.07 = 2.18.
  EXPECT_NEAR(b->Target()->x, 2.25f - r, 1e-4);
  ASSERT_TRUE(StepToNextContact(b));
  EXPECT_NEAR(b->CurrentDir().x, -1, 1e-4);
  EXPECT_NEAR(b->CurrentDir().y, 0, 1e-4);
  float boosted = b->CalMoveSpeed();
  EXPECT_GT(boosted, 10.f);
  EXPECT_LE(boosted, 12.f + 1e-4);
  float prev = boosted;
  // Twelve steps of 0.02 s at no more than 12 units a second cover at most 2.88, so a ball leaving
  // x = 2.18 gets no further than -0.70 and no new contact can renew the boost.
  for (int i = 0; i < 12; ++i) {  // still on the way back across the area
    engine.Frame(0.02f);
    EXPECT_LE(b->CalMoveSpeed(), prev + 1e-5);
    EXPECT_GE(b->CalMoveSpeed(), 10.f);
    prev = b->CalMoveSpeed();
  }
  EXPECT_LT(prev, 10.7f);
  // By the end of each frame the ball's up axis faces its way back.
  EXPECT_NEAR(b->transform()->up().x, -1, 1e-4);
  EXPECT_NEAR(b->transform()->up().y, 0, 1e-4);
}

TEST_F(BallTest, TwoBricksTouchedTogetherAreBothDamaged) {
  // The bricks are 0.4 wide, so they meet at x = 0, exactly on the ball's line, and a single
  // contact involves both.
  FakeBrick* a = MakeBrick({-0.2f, 1.0f});
  FakeBrick* c = MakeBrick({0.2f, 1.0f});
  engine.Frame(0.02f);
  BallBase* b = Launch({0, 0}, {0, 1});
  ASSERT_TRUE(StepToNextContact(b));
  EXPECT_EQ(a->hits, 1);
  EXPECT_EQ(c->hits, 1);
  EXPECT_LT(b->CurrentDir().y, 0);  // bounced
}

TEST_F(BallTest, PassesThroughWhenEveryResultSaysContinue) {
  FakeBrick* soft = MakeBrick({0, 1.0f});
  soft->continueMove = true;
  engine.Frame(0.02f);
  BallBase* b = Launch({0, 0}, {0, 1});
  ASSERT_TRUE(StepToNextContact(b));
  EXPECT_EQ(soft->hits, 1);
  EXPECT_GT(b->CurrentDir().y, 0.99f);  // same line
  EXPECT_FLOAT_EQ(b->CalMoveSpeed(), 10.f);  // neither slowed nor boosted
  ASSERT_TRUE(b->Target());
  EXPECT_GT(b->Target()->y, 3.0f);  // on to the top wall
}

TEST_F(BallTest, PassesThroughDyingBrickWithoutDamage) {
  FakeBrick* dying = MakeBrick({0, 1.0f});
  // A pass-through brick still counts its hit; a dying one must not be hit at all, hence the zero
  // below.
  dying->dying = true;
  engine.Frame(0.02f);
  BallBase* b = Launch({0, 0}, {0, 1});
  ASSERT_TRUE(StepToNextContact(b));
  EXPECT_EQ(dying->hits, 0);
  EXPECT_GT(b->CurrentDir().y, 0.99f);
  EXPECT_GT(b->Target()->y, 3.0f);
}

TEST_F(BallTest, MixedResultsBounce) {
  FakeBrick* a = MakeBrick({-0.2f, 1.0f});
  FakeBrick* c = MakeBrick({0.2f, 1.0f});
  // One brick lets the ball through and the other does not. A single blocking result is enough to
  // turn the ball back, yet both bricks take their hit.
  a->continueMove = true;
  engine.Frame(0.02f);
  BallBase* b = Launch({0, 0}, {0, 1});
  ASSERT_TRUE(StepToNextContact(b));
  EXPECT_EQ(a->hits + c->hits, 2);
  EXPECT_LT(b->CurrentDir().y, 0);
}

TEST_F(BallTest, BallReachingTheBottomGoesHome) {
  BallBase* b = Launch({0.5f, 0}, {0, -1});
  engine.RunUntil([&] { return cannon()->work_Ball.empty(); }, 200, 0.02f);
  EXPECT_TRUE(cannon()->work_Ball.empty());
  EXPECT_FALSE(b->gameObject()->activeSelf());
  // SetUp clears the species manager and no volley is fired here, so the one pooled ball is the
  // one launched above, kept inactive for reuse.
  EXPECT_EQ(BallSpeciesManager::Instance().PooledCount(BallSpecies::Common), 1u);
}

TEST_F(BallTest, SpeedUpScalesTheBaseUntilTheNextFlight) {
  BallBase* b = Launch({0, 0}, {0, 1});
  b->SpeedUp(2.2f);
  // The factor applies to the base speed of 10, giving 10 * 2.2 = 22; the next Hit starts a new
  // flight and drops it.
  EXPECT_NEAR(b->CurrentMoveSpeed(), 22.f, 1e-4);
  b->Hit({0, 1});
  EXPECT_NEAR(b->CurrentMoveSpeed(), 10.f, 1e-4);
}

TEST_F(BallTest, CastSortsNearestContactFirst) {
  // Created out of order, so creation order cannot pass for sorted order.
  MakeBrick({0, 2.0f});
  MakeBrick({0, 1.0f});
  MakeBrick({0, 1.5f});
  engine.Frame(0.02f);
  auto hits = BallBase::TryHitTarget({0, 0}, 0.07f, {0, 1}, LayerMaskTool::BallTarget, "t", {});
  // The nearest contact comes first; bricks far beyond it (1.5, 2.0, the top wall) are not even tested.
  ASSERT_FALSE(hits.empty());
  EXPECT_LT(hits[0].point.y, 1.0f);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].point.y, hits[i].point.y);
  // The limit is 1.0 + 0.28 = 1.28, just under the lower edge of the next brick at 1.5 - 0.2 =
  // 1.3.
  for (const auto& h : hits) EXPECT_LT(h.point.y, 1.0f + 4 * 0.07f);
}

TEST(BallGeometryTest, ContactPointIsTheCentreUnlessComingFromBehind) {
  eng::RaycastHit2D hit;
  hit.point = {1, 0};
  hit.normal = {-1, 0};
  float r = 0.1f;
  // The start lies on the side the normal points to, so the centre stops a radius off the surface:
  // 1 - 0.1 = 0.9. From (2, 0) the start is behind the surface and the contact point comes back
  // without that offset.
  Vec2 fromFront = BallBase::GetTargetByHit({0, 0}, hit, r);
  EXPECT_NEAR(fromFront.x, 0.9f, 1e-6);
  Vec2 fromBehind = BallBase::GetTargetByHit({2, 0}, hit, r);
  EXPECT_NEAR(fromBehind.x, 1.0f, 1e-6);
}

TEST_F(BallTest, LoopAndStuckChecksOverTheLastSixContacts) {
  auto* go = eng::GameObject::Create("probe");
  auto* ball = go->AddComponent<ProbeBall>();
  auto obj = [](Vec2 p, bool brick) {
    auto* o = eng::GameObject::Create(brick ? "b" : "w");
    o->transform()->SetPosition(eng::Vec3(p));
    if (brick) o->AddComponent<FakeBrick>();
    return o;
  };
  // The two flags are the expected IsInLoop and IsStuck. Five contacts are too few for either. Six
  // alternating between walls at y = 1 and -1 make a loop, but not when one end is an ordinary
  // brick. The corner row alternates between points about 0.14 apart, which is stuck and not a
  // loop.
  struct Case {
    const char* name;
    std::vector<std::pair<Vec2, bool>> contacts;
    bool loop, stuck;
  } cases[] = {
      {"five contacts", {{{0, 1}, false}, {{0, -1}, false}, {{0, 1}, false}, {{0, -1}, false}, {{0, 1}, false}}, false, false},
      {"vertical between walls", {{{0, 1}, false}, {{0, -1}, false}, {{0, 1}, false}, {{0, -1}, false}, {{0, 1}, false}, {{0, -1}, false}}, true, false},
      {"wall and ordinary brick", {{{0, 1}, true}, {{0, -1}, false}, {{0, 1}, true}, {{0, -1}, false}, {{0, 1}, true}, {{0, -1}, false}}, false, false},
      {"diagonal far apart", {{{0, 0}, false}, {{1, 1}, false}, {{2, 0}, false}, {{1, -1}, false}, {{0, 0}, false}, {{1, 1}, false}}, false, false},
      {"corner", {{{0, 0}, true}, {{0.1f, 0.1f}, false}, {{0, 0}, true}, {{0.1f, 0.1f}, false}, {{0, 0}, true}, {{0.1f, 0.1f}, false}}, false, true},
  };
  for (auto& c : cases) {
    // A new component per case keeps one row's contacts out of the next row's history.
    auto* b = go->AddComponent<ProbeBall>();
    for (auto& [p, brick] : c.contacts) b->RecordCollision(obj(p, brick));
    EXPECT_EQ(b->IsInLoop(), c.loop) << c.name;
    EXPECT_EQ(b->IsStuck(), c.stuck) << c.name;
  }
  (void)ball;
}

}  // namespace
