/*
 * Checks how a pointer position becomes a shot: the direction is clamped, the aiming line is
 * traced along it, and a fired ball must head for the same contact. HitDir is tested on its own.
 * The other tests use the cannon fixture, call DrawLine with a screen point, then read the
 * segments in lines and the bounce dots in points. A test that adds a brick runs one engine frame
 * before drawing.
 */
#include <cmath>

#include "tests/cannon/CannonFixture.h"

using namespace cannon_test;

using eng::Vec2;

namespace {

Vec2 Deg(float degFromUp) { return Vec2{0, 1}.Rotated(degFromUp); }  // positive = left

TEST(HitDirTest, ClampsAtMaxAngleTowardsThePointersSide) {
  // 120 and -170 point below the cannon and must still clamp to 80 degrees on their own side, not
  // flip over or be refused.
  struct Case {
    float pointerDeg, expectDeg;
  } cases[] = {{85, 80}, {-85, -80}, {30, 30}, {-79.5f, -79.5f}, {120, 80}, {-170, -80}, {80, 80}};
  for (auto c : cases) {
    // The pointer lies three units away while the expected vector has length 1, so the result must
    // not depend on distance.
    Vec2 d = CInput::HitDir(Deg(c.pointerDeg) * 3, {0, 0});
    Vec2 e = Deg(c.expectDeg);
    EXPECT_NEAR(d.x, e.x, 1e-5) << c.pointerDeg;
    EXPECT_NEAR(d.y, e.y, 1e-5) << c.pointerDeg;
  }
  Vec2 exact = CInput::HitDir(Deg(85), {0, 0});
  EXPECT_FLOAT_EQ(exact.x, Deg(80).x);
  EXPECT_FLOAT_EQ(exact.y, Deg(80).y);
  // A pointer exactly on the cannon has no direction; the result must be a zero vector, not NaN
  // from dividing by zero length.
  Vec2 zero = CInput::HitDir({1, 1}, {1, 1});
  EXPECT_EQ(zero.SqrLength(), 0);
}

TEST_F(CannonTest, AimingLineShowsFirstReflectionWithDotAtTheBounce) {
  // Straight at the right wall with a little lift: segment 0 ends on the wall, one reflection.
  cannon()->DrawLine(ScreenToward({1, 0.6f}));
  ASSERT_GE(cannon()->lines.size(), 2u);
  auto& s0 = cannon()->lines[0];
  auto& s1 = cannon()->lines[1];
  ASSERT_TRUE(s0.visible);
  ASSERT_TRUE(s1.visible);
  float r = BallSpeciesManager::Instance().BallRadius();
  EXPECT_NEAR(s0.end.x, 2.25f - r, 1e-3);
  EXPECT_NEAR(s1.start.x, s0.end.x, 1e-5);
  EXPECT_LT(s1.end.x, s1.start.x);  // mirrored
  EXPECT_LE((s1.end - s1.start).Length(), 2.0f + 1e-4);
  EXPECT_TRUE(cannon()->points[0].visible);
  EXPECT_FALSE(cannon()->points[1].visible);
  // Tiling: length x 2 grows to the next whole number.
  float len = (s0.end - s0.start).Length();
  // A length of 3.2 gives 6.4, so 7 tiles and a drawn length of 3.5. A whole value still grows:
  // 3.0 gives 7 tiles, not 6.
  EXPECT_EQ(s0.tiles, static_cast<int>(std::floor(len * 2)) + 1);
  EXPECT_NEAR((s0.drawEnd - s0.start).Length(), s0.tiles / 2.0f, 1e-4);
  // The barrel points at the contact.
  Vec2 up = cannon()->pushPoint->up();
  Vec2 aim = (s0.end - s0.start).Normalized();
  EXPECT_NEAR(up.x, aim.x, 1e-4);
  EXPECT_NEAR(up.y, aim.y, 1e-4);
}

TEST_F(CannonTest, LineMatchesTheBallsPath) {
  MakeBrick({-0.5f, 1.0f}, {0.4f, 0.4f});
  engine.Frame(1 / 60.f);
  Vec2 p = ScreenToward({-0.5f, 4.6f});
  cannon()->DrawLine(p);
  // Copied by value, so the later StartNewGame and Hit cannot change what the ball's target is
  // compared with.
  Vec2 lineEnd = cannon()->lines[0].end;
  level->ballNum = 1;
  cannon()->StartNewGame(level);
  cannon()->Hit(p, BrickColor::None);
  BallBase* b = cannon()->work_Ball.at(0);
  ASSERT_TRUE(b->Target());
  EXPECT_NEAR(b->Target()->x, lineEnd.x, 1e-4);
  EXPECT_NEAR(b->Target()->y, lineEnd.y, 1e-4);
}

TEST_F(CannonTest, LinePassesThroughBricksBallsPassThrough) {
  FakeBrick* soft = MakeBrick({0, 0});
  soft->continueMove = true;
  engine.Frame(1 / 60.f);
  cannon()->DrawLine(ScreenToward({0, 1}));
  EXPECT_GT(cannon()->lines[0].end.y, 3.0f);  // reaches the top wall
}

TEST_F(CannonTest, ShortReflectionIsDrawnAsUnitStub) {
  // A brick just above the first contact on the wall leaves a tiny second segment.
  MakeBrick({2.0f, 0.25f}, {0.5f, 0.1f});
  engine.Frame(1 / 60.f);
  Vec2 c = cannon()->Position();
  // Aim so the wall contact lands just under the thin brick.
  float r = BallSpeciesManager::Instance().BallRadius();
  Vec2 wallContact{2.25f - r, 0.0f};
  cannon()->DrawLine(GameCamera::WorldToScreen(c + (wallContact - c) * 1.5f));
  auto& s1 = cannon()->lines[1];
  ASSERT_TRUE(s1.visible);
  // The dot keeps the true second contact, while the segment's end is moved out to the stub's
  // length. Comparing the two shows the real gap is under about 0.39 units.
  Vec2 real = cannon()->points[1].position - s1.start;
  ASSERT_LE(real.SqrLength(), 0.15f);
  EXPECT_NEAR((s1.end - s1.start).Length(), 1.0f, 1e-4);
  Vec2 stubDir = (s1.end - s1.start).Normalized();
  EXPECT_LT(stubDir.x, 0);  // along the reflected direction
  EXPECT_GT(stubDir.y, 0);
}

TEST_F(CannonTest, LeftShiftShowsFiveReflectionsOnlyInTestMode) {
  cannon()->betaKeyHeld = true;
  cannon()->DrawLine(ScreenToward({1, 1}));
  EXPECT_EQ(cannon()->LineCollisionCount, 1);
  Reg::IsTestMode = true;
  cannon()->DrawLine(ScreenToward({1, 1}));
  EXPECT_EQ(cannon()->LineCollisionCount, 5);
  int visible = 0;
  // Adding the flags counts the drawn segments: one more than the reflections, so 5 give 6 and 1
  // gives 2.
  for (auto& l : cannon()->lines) visible += l.visible;
  EXPECT_EQ(visible, 6);
  cannon()->betaKeyHeld = false;
  cannon()->DrawLine(ScreenToward({1, 1}));
  EXPECT_EQ(cannon()->LineCollisionCount, 1);
  visible = 0;
  for (auto& l : cannon()->lines) visible += l.visible;
  EXPECT_EQ(visible, 2);
  // This flag is static and would carry over into later tests. Only EXPECT checks come before it,
  // so a failed check does not skip the reset.
  Reg::IsTestMode = false;
}

}  // namespace
