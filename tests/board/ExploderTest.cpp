/*
 * Sets off bombs, firecrackers, lightning, aircraft and ice bombs on small boards and checks what
 * is left. Picture gives the board with its top row first, so y sits at index 7 - y, and shows
 * each brick as its life mod 10. Many effects come only after the death animation, so tests call
 * OnDie or Injured, Settle for long enough and then look. Some restart the board or reuse a pooled
 * object in between, since a late effect must not touch a brick of the new game.
 */
#include <set>

#include "engine/core/GameObject.h"
#include "game/board/BrickAnim.h"
#include "game/board/FreezeAction.h"
#include "game/board/LightningStrike.h"
#include "game/board/bricks/exploders/Aircraft.h"
#include "game/board/bricks/exploders/AircraftFlight.h"
#include "game/board/bricks/exploders/HitStick.h"
#include "game/board/bricks/exploders/Lightning.h"
#include "game/board/bricks/exploders/SpecialBombAni.h"
#include "tests/board/BoardFixture.h"

namespace {

// Stands for a red ball by its address alone; nothing may read through the pointer.
char redTag;
BallBase* const kRed = reinterpret_cast<BallBase*>(&redTag);

class ExploderTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    game.balls = {{kRed, BrickColor::Red}};
  }
  BrickData Wood(int x, int y, int life = 5) { return Entry(BrickType::WoodBlock, x, y, life); }
  // Bricks alive on the board.
  int Alive() const { return static_cast<int>(zone->AllBricks().size()); }
  // The argument true includes inactive objects, so an empty result means the arrows are gone from
  // the zone and not just hidden.
  std::vector<SpecialBombAni*> Arrows() const {
    std::vector<SpecialBombAni*> out;
    for (auto* a : zone->gameObject()->GetComponentsInChildren<SpecialBombAni>(true)) out.push_back(a);
    return out;
  }
};

TEST_F(ExploderTest, BombsKillTheirNeighboursSpareIronAndSetOffOtherBombsOnce) {
  for (BrickType kind : {BrickType::Bomb, BrickType::BombMonster}) {
    game.scoreCalls = 0;
    // Bomb at (1,3) with a second bomb at (2,4) next to it and a third at (3,5) next to that one.
    Start({Entry(kind, 1, 3, 1), Entry(BrickType::Iron, 0, 3, 1), Wood(0, 2), Wood(1, 2), Wood(2, 2), Wood(2, 3),
           Wood(0, 4), Wood(1, 4), Entry(BrickType::Bomb, 2, 4, 9), Wood(3, 4), Wood(3, 3), Entry(BrickType::Bomb, 3, 5, 9),
           Wood(4, 6), Wood(5, 5), Wood(6, 1)});
    // The first blast covers x 0 to 2 and y 2 to 4 and reaches the bomb at (2,4), which reaches
    // the one at (3,5), which takes (4,6). A life of 9 does not save those two bombs, as a blast
    // kills outright. The wood at (5,5) and (6,1) lies outside all three squares.
    At(1, 3)->Injured({1, kRed});  // a colourless bomb takes any ball
    Settle(2);
    EXPECT_EQ(Picture(), (std::vector<std::string>{".......", ".......", ".....5.", ".......", "1......",
                                                    ".......", "......5", "......."}))
        << static_cast<int>(kind);
    // The iron is still there; every death counted once.
    ASSERT_NE(At(0, 3), nullptr);
    EXPECT_EQ(At(0, 3)->Type, BrickType::Iron);
    // 15 bricks less the iron and two pieces of wood make 12; a brick caught by two blasts would
    // raise the count if it died twice.
    EXPECT_EQ(game.scoreCalls, 15 - 3);
  }
}

TEST_F(ExploderTest, ABombClearedByTheBombLineGoesWithoutExploding) {
  Start({Entry(BrickType::Bomb, 1, 0, 3), Wood(0, 0), Wood(0, 1), Wood(1, 1), Wood(2, 1)});
  BrickBase* bomb = At(1, 0);
  // Clears the row y = 0. The wood at y = 1 stands within the bomb's reach, so its survival shows
  // that no explosion followed.
  zone->BombLine(1);
  EXPECT_TRUE(bomb->inPool);  // at once, no death shake
  Settle(1);
  EXPECT_EQ(Picture()[6], "555....");
  EXPECT_EQ(Picture()[7], ".......");
}

TEST_F(ExploderTest, OnlyTheBombMonsterIsAGoalAndItKeepsAFace) {
  Start({Entry(BrickType::BombMonster, 1, 3, 2), Entry(BrickType::Bomb, 2, 3, 2)});
  EXPECT_TRUE(At(1, 3)->mustDie);
  EXPECT_NE(At(1, 3)->anim->face, nullptr);
  EXPECT_FALSE(At(2, 3)->mustDie);
  At(1, 3)->OnDie();
  Settle();
  EXPECT_EQ(Alive(), 0);  // the bomb beside it went too
  EXPECT_TRUE(zone->CheckZoneClear());
}

TEST_F(ExploderTest, FirecrackersClearTheirLinesAndFireArrowsThatFlyOff) {
  struct Case {
    BrickType kind;
    std::vector<std::string> after;
    size_t arrows;
  } cases[] = {
      {BrickType::HorFirecracker, {".......", ".......", "......5", "...5...", "I......", "...5...", ".......", "......."}, 2},
      {BrickType::VerFirecracker, {".......", ".......", "......5", ".......", "I55.55.", ".......", ".......", "......."}, 2},
      {BrickType::CrossFirecracker, {".......", ".......", "......5", ".......", "I......", ".......", ".......", "......."}, 4},
  };
  for (const auto& c : cases) {
    // The firecracker at (3,3), iron on its row, one brick off both lines.
    Start({Entry(c.kind, 3, 3, 1), Entry(BrickType::Iron, 0, 3, 1), Wood(1, 3), Wood(2, 3), Wood(4, 3), Wood(5, 3),
           Wood(3, 2), Wood(3, 4), Wood(6, 5)});
    At(3, 3)->OnDie();
    // Long enough for the lines to be cleared but not for the arrows to leave: some must still be
    // flying below.
    Settle(0.4f);
    auto pic = Picture();
    pic[4][0] = At(0, 3) && At(0, 3)->Type == BrickType::Iron ? 'I' : '?';
    EXPECT_EQ(pic, c.after) << static_cast<int>(c.kind);
    auto anis = Arrows();
    ASSERT_EQ(anis.size(), 1u);
    EXPECT_EQ(anis[0]->specialBombAniDataLis.size(), c.arrows);
    EXPECT_GT(anis[0]->Flying(), 0);
    Settle(4);
    EXPECT_TRUE(Arrows().empty());  // the animation removes itself
  }
}

TEST_F(ExploderTest, ArrowsFlyToTheFarEdgeAlongTheirLine) {
  using D = SpecialBombAni::ArrowDirector;
  // The coordinate across the line is kept and the one along it becomes 10 or -10, whatever the
  // start.
  eng::Vec3 p{1.5f, -2.f, 0};
  EXPECT_EQ(SpecialBombAni::TargetOf(D::Top, p), (eng::Vec3{1.5f, 10, 0}));
  EXPECT_EQ(SpecialBombAni::TargetOf(D::Bottom, p), (eng::Vec3{1.5f, -10, 0}));
  EXPECT_EQ(SpecialBombAni::TargetOf(D::Left, p), (eng::Vec3{-10, -2, 0}));
  EXPECT_EQ(SpecialBombAni::TargetOf(D::Right, p), (eng::Vec3{10, -2, 0}));
}

TEST_F(ExploderTest, LightningStrikesAllOfFewTargetsElseThreeOrFour) {
  EXPECT_EQ(LightningStrike::StrikeCount(0), 0);
  EXPECT_EQ(LightningStrike::StrikeCount(2), 2);
  EXPECT_EQ(LightningStrike::StrikeCount(3), 3);
  std::set<int> seen4, seen10;
  for (int i = 0; i < 200; ++i) {
    seen4.insert(LightningStrike::StrikeCount(4));
    seen10.insert(LightningStrike::StrikeCount(10));
  }
  EXPECT_EQ(seen4, (std::set<int>{3}));
  EXPECT_EQ(seen10, (std::set<int>{3, 4}));
}

TEST_F(ExploderTest, AWrongColourHitOnLightningDoesNoDamageButStillStrikes) {
  BrickData bolt = Entry(BrickType::Lightning, 3, 3, 5, BrickColor::Green);
  // Only the two pieces of wood can be struck here; being fewer than three, both are, and each
  // goes from 5 to 4.
  Start({bolt, Wood(0, 0), Wood(6, 6), Entry(BrickType::Lightning, 5, 5, 5), Entry(BrickType::Iron, 1, 1, 3)});
  auto* l = dynamic_cast<Lightning*>(At(3, 3));
  ASSERT_NE(l, nullptr);
  auto result = l->Injured({1, kRed});
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->continueMove);  // bounces
  EXPECT_EQ(l->life, 5);
  EXPECT_TRUE(l->Lit());
  EXPECT_EQ(At(0, 0)->life, 4);
  EXPECT_EQ(At(6, 6)->life, 4);
  EXPECT_EQ(At(5, 5)->life, 5);  // lightning never strikes lightning
  EXPECT_EQ(l->randomBrickList.size(), 2u);
  Settle(0.6f);
  EXPECT_FALSE(l->Lit());
}

TEST_F(ExploderTest, LightningAmongManyStrikesThreeOrFourDistinctBricksAndAgainWhenItDies) {
  std::vector<BrickData> bricks{Entry(BrickType::Lightning, 3, 7, 2)};
  for (int x = 0; x < 5; ++x) bricks.push_back(Wood(x, 0, 9));
  for (int x = 0; x < 5; ++x) bricks.push_back(Wood(x, 1, 9));
  Start(bricks);
  auto* l = dynamic_cast<Lightning*>(At(3, 7));
  // Each strike costs its brick one life, so the life lost is the number of strikes. The lightning
  // is left out because the hits lower its own life.
  auto damaged = [&] {
    int d = 0;
    for (BrickBase* b : zone->AllBricks())
      if (b != l) d += 9 - b->life;
    return d;
  };
  l->Injured({1, nullptr});
  int first = damaged();
  EXPECT_TRUE(first == 3 || first == 4) << first;
  std::set<BrickBase*> distinct(l->randomBrickList.begin(), l->randomBrickList.end());
  EXPECT_EQ(distinct.size(), l->randomBrickList.size());
  l->Injured({1, nullptr});  // dies: strikes once more after its death animation
  Settle(0.5f);
  // One round of 3 or 4, not two: the killing hit must not strike at once and again after the
  // death.
  int second = damaged() - first;
  EXPECT_TRUE(second == 3 || second == 4) << second;
}

TEST_F(ExploderTest, TwoAircraftNeverShareATargetAndGoForZombiesThenTheToughest) {
  // Two aircraft send six planes. The zombie goes first in spite of its life of 2, then the wood
  // from 50 down to 15, which makes six targets; the wood with 10 is left over and the iron with
  // 99 is no target.
  Start({Entry(BrickType::Aircraft, 0, 0, 1), Entry(BrickType::Aircraft, 6, 0, 1), Entry(BrickType::Normal, 3, 6, 2),
         Wood(0, 6, 50), Wood(1, 6, 40), Wood(2, 6, 30), Wood(4, 6, 20), Wood(5, 6, 15), Wood(6, 6, 10),
         Entry(BrickType::Iron, 3, 3, 99)});
  At(0, 0)->OnDie();
  At(6, 0)->OnDie();
  Settle(0.3f);  // both death animations over: six planes in the air
  std::set<BrickBase*> marked;
  // A HitStick marks a plane's target. Six different marked bricks for six planes means no target
  // was given twice.
  for (BrickBase* b : zone->AllBricks())
    if (b->GetComponent<HitStick>()) marked.insert(b);
  EXPECT_EQ(marked.size(), 6u);
  EXPECT_EQ(zone->gameObject()->GetComponentsInChildren<AircraftFlight>(true).size(), 6u);
  EXPECT_EQ(At(6, 6)->GetComponent<HitStick>(), nullptr);  // the weakest is left
  Settle(1.5f);
  EXPECT_EQ(Picture()[1], "......0");  // life 10 shows as 0 (mod 10)
  EXPECT_EQ(At(3, 3)->Type, BrickType::Iron);
  // Planes that landed are back in their pool (inactive), none still flies.
  EXPECT_TRUE(zone->gameObject()->GetComponentsInChildren<AircraftFlight>(false).empty());
  for (BrickBase* b : zone->AllBricks()) EXPECT_EQ(b->GetComponent<HitStick>(), nullptr);
}

TEST_F(ExploderTest, APlaneWhoseTargetDiedOnTheWayKillsNothing) {
  Start({Entry(BrickType::Aircraft, 0, 0, 1), Wood(3, 6, 50)});
  At(0, 0)->OnDie();
  Settle(0.3f);
  BrickBase* target = At(3, 6);
  ASSERT_NE(target->GetComponent<HitStick>(), nullptr);
  // The target dies while the plane is on its way, and its object is soon a new brick elsewhere. A
  // plane that went by the pointer alone would hit that new brick.
  target->OnDie();
  Settle(0.45f);  // the board is clear (a longer death shake), then the object goes back to the pool
  ASSERT_TRUE(target->inPool);
  BrickBase* reused = zone->CreateSingleBrick(Wood(5, 5, 7), 5, 5);
  EXPECT_EQ(reused, target);  // the same object from the pool
  Settle(1.5f);
  EXPECT_EQ(At(5, 5), reused);
  EXPECT_EQ(reused->life, 7);
}

TEST_F(ExploderTest, AFlightCurvesButStartsAndEndsOnItsPoints) {
  eng::Vec2 a{0, 0}, b{2, 0};
  EXPECT_EQ(AircraftFlight::CurvePoint(a, b, 35, 0), a);
  EXPECT_EQ(AircraftFlight::CurvePoint(a, b, 35, 1), b);
  // A positive angle bows a left-to-right flight upwards, a negative one downwards, and 0 keeps it
  // straight.
  EXPECT_GT(AircraftFlight::CurvePoint(a, b, 35, 0.5f).y, 0.1f);
  EXPECT_LT(AircraftFlight::CurvePoint(a, b, -35, 0.5f).y, -0.1f);
  EXPECT_NEAR(AircraftFlight::CurvePoint(a, b, 0, 0.5f).y, 0, 1e-6);
}

TEST_F(ExploderTest, TheIceBombFreezesOnlyPlainAttackableNeighbours) {
  BrickData big = Entry(BrickType::Big1, 2, 4, 9);
  // It covers (2,4) to (3,5), so one of its cells lies inside the ice bomb's square of x 0 to 2
  // and y 2 to 4, and it must still be spared.
  big.sizeX = big.sizeY = 2;
  Start({Entry(BrickType::IceBrick, 1, 3, 1), Wood(0, 3), Wood(1, 2), Entry(BrickType::IceBrick, 2, 2, 4),
         Entry(BrickType::Iron, 0, 4, 1), big, Wood(3, 3)});
  At(1, 3)->OnDie();
  Settle(0.4f);
  auto frozen = [&](int x, int y) { return At(x, y)->state == EState::Freeze; };
  EXPECT_TRUE(frozen(0, 3));
  EXPECT_TRUE(frozen(1, 2));
  EXPECT_FALSE(frozen(2, 2));  // another ice bomb
  EXPECT_FALSE(frozen(0, 4));  // iron
  EXPECT_FALSE(frozen(2, 4));  // big brick
  EXPECT_FALSE(frozen(3, 3));  // outside the square
  EXPECT_NE(At(0, 3)->transform()->Find("IceEffect"), nullptr);
  // A turn moves free bricks down one row: the wood at (3,3) goes to (3,2) while the frozen one
  // keeps y 3.
  Turn();
  EXPECT_EQ(At(0, 3)->posY, 3);  // frozen: stays
  EXPECT_EQ(At(3, 2)->Type, BrickType::WoodBlock);  // the free one stepped down
}

}  // namespace

namespace {

TEST_F(ExploderTest, ABrickDyingWhenTheBoardRestartsLeavesTheNewGameAlone) {
  for (BrickType kind : {BrickType::Bomb, BrickType::CrossFirecracker, BrickType::Lightning, BrickType::Aircraft,
                         BrickType::IceBrick}) {
    Start({Entry(kind, 1, 3, 1), Wood(6, 6)});
    At(1, 3)->OnDie();
    // The new wood stands around (1,3), some of it on the same row or column, where a late bomb,
    // firecracker or ice blast would reach it; lightning and planes can strike further away.
    Start({Wood(0, 3), Wood(1, 4), Wood(2, 2)});  // a new game before its death animation ends
    Settle(2);
    EXPECT_EQ(Picture()[3], ".5.....") << static_cast<int>(kind);
    EXPECT_EQ(Picture()[4], "5......");
    EXPECT_EQ(Picture()[5], "..5....");
    // Catches a late ice bomb, which would change a brick's state but not the life that Picture
    // shows.
    for (BrickBase* b : zone->AllBricks()) EXPECT_EQ(b->state, EState::Idle);
  }
}

TEST_F(ExploderTest, APlaneInTheAirWhenTheBoardRestartsSparesTheNewGame) {
  Start({Entry(BrickType::Aircraft, 0, 0, 1), Wood(3, 6, 50), Wood(6, 6)});
  At(0, 0)->OnDie();
  Settle(0.3f);
  BrickBase* target = At(3, 6);
  ASSERT_NE(target->GetComponent<HitStick>(), nullptr);
  Start({Wood(3, 6, 8)});  // the pool may hand the same object out again
  Settle(1.5f);
  ASSERT_NE(At(3, 6), nullptr);
  // Still 8: the plane that was flying to this cell has not hit the new brick, nor may the old
  // mark remain on it.
  EXPECT_EQ(At(3, 6)->life, 8);
  EXPECT_EQ(At(3, 6)->GetComponent<HitStick>(), nullptr);
}

}  // namespace
