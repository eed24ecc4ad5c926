#include <string>

#include "engine/physics/Collider2D.h"
#include "game/board/BrickBase.h"
#include "game/board/BrickRender.h"
#include "game/board/FreezeAction.h"
#include "game/board/bricks/zombies/ChangeColorBrick.h"
#include "game/board/bricks/zombies/CoinBrickMonster.h"
#include "game/board/bricks/zombies/Ghost.h"
#include "game/board/bricks/zombies/GuardBar.h"
#include "game/board/bricks/zombies/GuardBarZombie.h"
#include "game/board/bricks/zombies/MinersZombie.h"
#include "game/flow/ScoreController.h"
#include "tests/board/BoardSceneFixture.h"

namespace {

// Seven columns, green balls; a straight shot (aim 0) climbs the middle column (3). A far green
// zombie keeps the level going unless `keeper` is false; `extra` holds the bricks under test.
std::string Level(int balls, const std::string& extra, bool keeper = true) {
  return KeptLevel(extra, balls, "Green", keeper ? 0 : -1);
}

// A zombie entry with an action record ("$type" GuardBarActionInfo, BurrowActionInfo or
// ChangeColorAction, and its fields).
std::string Zombie(int x, int y, int life, const std::string& color, const std::string& action) {
  const std::string actionType = action.find("GuardBar") != std::string::npos ? "GuardBar"
                                 : action.find("Burrow") != std::string::npos ? "Burrow"
                                                                               : "ChangeColor";
  return R"({"type": 1, "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
         R"(, "life": )" + std::to_string(life) + R"(, "brickColor": ")" + color +
         R"(", "interfaceEntity": {"$type": "NormalZombieTileInfo", "zombieActionType": ")" + actionType +
         R"(", "zombieActionBaseInfo": {)" + action + "}}}";
}

std::string Bar(const std::string& side) { return R"("$type": "GuardBarActionInfo", "type": ")" + side + R"(")"; }

class ZombieSceneTest : public BoardSceneFixture {
 protected:
  // A volley, then the board's step down played out (the cannon may be ready before it ends).
  bool ShootAndSettle(double degrees) {
    if (!Shoot(degrees)) return false;
    engine().RunFrames(60, kFrame);
    return true;
  }
};

// ---------------------------------------------------------------- guard bar

TEST_F(ZombieSceneTest, AGuardBarStopsOnlyBallsFromItsOwnSide) {
  struct Case {
    std::string entry;
    GuardBarType side;
    bool hurtFromBelow;
  };
  const Case cases[] = {
      {Zombie(3, 3, 50, "Green", Bar("Bottom")), GuardBarType::Bottom, false},
      {Zombie(3, 3, 50, "Green", Bar("Top")), GuardBarType::Top, true},
      {Zombie(3, 3, 50, "Green", Bar("Left")), GuardBarType::Left, true},
      {Zombie(3, 3, 50, "Green", Bar("Right")), GuardBarType::Right, true},
      // A bare shield monster, as the endless rows make them, guards its bottom.
      {R"({"type": 16, "x": 3, "y": 3, "life": 50, "brickColor": "Green"})", GuardBarType::Bottom, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    PlayLevel(Level(2, c.entry));
    auto* z = dynamic_cast<GuardBarZombie*>(At(3, 3));
    ASSERT_NE(z, nullptr);
    ASSERT_NE(z->guardBar, nullptr);
    EXPECT_EQ(z->guardBar->type, c.side);
    ASSERT_TRUE(Shoot(0));
    ASSERT_EQ(At(3, 2), z);
    // Two balls, each meeting its bottom face once on the way up.
    EXPECT_EQ(z->life, c.hurtFromBelow ? 48 : 50);
  }
}

TEST_F(ZombieSceneTest, ABottomBarZombieIsHurtByABallFromTheSide) {
  // At 15 degrees the ball reaches column 5 through its left face, above its bottom edge.
  PlayLevel(Level(1, Zombie(5, 3, 50, "Green", Bar("Bottom"))));
  ASSERT_TRUE(Shoot(15));
  ASSERT_NE(At(5, 2), nullptr);
  EXPECT_EQ(At(5, 2)->life, 49);
}

TEST_F(ZombieSceneTest, ALaserInItsRowDoesNotHurtAGuardBarZombieButABombKillsIt) {
  // The laser's row: a plain zombie loses a point per pass, the guarded one none.
  PlayLevel(Level(2, R"({"type": 6, "x": 3, "y": 2, "life": 1},
                   {"type": 1, "x": 6, "y": 2, "life": 50, "brickColor": "Red"}, )" +
                    Zombie(0, 2, 50, "Green", Bar("Right"))));
  ASSERT_TRUE(Shoot(0));
  ASSERT_NE(At(6, 1), nullptr);
  EXPECT_EQ(At(6, 1)->life, 46);
  ASSERT_NE(At(0, 1), nullptr);
  EXPECT_EQ(At(0, 1)->life, 50);

  PlayLevel(Level(1, R"({"type": 19, "x": 3, "y": 2, "life": 1}, )" + Zombie(4, 2, 50, "Green", Bar("Left"))));
  ASSERT_NE(At(4, 2), nullptr);
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(At(4, 1), nullptr);
  EXPECT_EQ(At(4, 2), nullptr);
}

TEST(GuardBarRuleTest, ABallMustBeOnTheZombiesSideOfTheGuardedEdge) {
  // Zombie centred at the origin, half a cell of 1: edges at +-1.
  struct Case {
    GuardBarType side;
    eng::Vec2 ball;
    bool accepted;
  };
  const Case cases[] = {
      {GuardBarType::Bottom, {0, -1.2f}, false}, {GuardBarType::Bottom, {-1.2f, 0}, true},
      {GuardBarType::Bottom, {0, 1.2f}, true},   {GuardBarType::Top, {0, 1.2f}, false},
      {GuardBarType::Top, {0, -1.2f}, true},     {GuardBarType::Left, {-1.2f, 0}, false},
      {GuardBarType::Left, {1.2f, 0.5f}, true},  {GuardBarType::Right, {1.2f, 0}, false},
      {GuardBarType::Right, {-1.2f, 0}, true},   {GuardBarType::None, {0, 1.2f}, false},
      // A ball that came round the guarded side and now sits below the bottom edge, at a corner.
      {GuardBarType::Bottom, {1.2f, -1.1f}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GuardBar::Accepts(c.side, c.ball, {0, 0}, 1.0f), c.accepted)
        << static_cast<int>(c.side) << " at " << c.ball.x << "," << c.ball.y;
}

// ---------------------------------------------------------------- miner

TEST_F(ZombieSceneTest, AMinerStartingAtOneIsUnderGroundUntilItsNextStep) {
  // The ice bomb in the column freezes its neighbours when the first ball breaks it: the plain
  // zombie at its left, not the miner at its right. The balls after it climb on through the other
  // miner's cell above the bomb and meet nothing but the top wall.
  PlayLevel(Level(3, R"({"type": 34, "x": 3, "y": 2, "life": 1},
                   {"type": 1, "x": 2, "y": 2, "life": 50, "brickColor": "Green"}, )" +
                    Zombie(4, 2, 50, "Green", R"("$type": "BurrowActionInfo", "initState": 1)") + ", " +
                    Zombie(3, 4, 50, "Green", R"("$type": "BurrowActionInfo", "initState": 1)")));
  auto* beside = dynamic_cast<MinersZombie*>(At(4, 2));
  auto* above = dynamic_cast<MinersZombie*>(At(3, 4));
  ASSERT_NE(beside, nullptr);
  ASSERT_NE(above, nullptr);
  for (MinersZombie* m : {beside, above}) {
    EXPECT_TRUE(m->isSubmerge);
    EXPECT_FALSE(m->GetComponent<eng::Collider2D>()->enabled());
    EXPECT_FALSE(m->CanBeAttack());
  }
  // Under the ground nothing hurts it, not even a direct hit, and no state takes hold.
  beside->Injured(DamageInfo(5, nullptr));
  EXPECT_EQ(beside->life, 50);
  beside->AppendStateAction(std::make_unique<FreezeAction>(beside, 2));
  EXPECT_TRUE(beside->stateActions.empty());
  EXPECT_EQ(beside->State(), EState::Idle);

  ASSERT_TRUE(ShootAndSettle(0));
  ASSERT_NE(At(2, 2), nullptr);
  EXPECT_EQ(At(2, 2)->State(), EState::Freeze);  // held in place by the ice
  for (auto [m, x, y] : {std::tuple{beside, 4, 1}, std::tuple{above, 3, 3}}) {
    ASSERT_EQ(At(x, y), m);
    EXPECT_EQ(m->life, 50);
    EXPECT_TRUE(m->stateActions.empty());
    // Its step down brought it up again.
    EXPECT_FALSE(m->isSubmerge);
    EXPECT_TRUE(m->GetComponent<eng::Collider2D>()->enabled());
    EXPECT_TRUE(m->CanBeAttack());
  }
  // Up, it is a zombie like any other: the next straight shot hits the one in the column.
  ASSERT_TRUE(ShootAndSettle(0));
  ASSERT_EQ(At(3, 2), above);
  EXPECT_EQ(above->life, 47);
  EXPECT_TRUE(above->isSubmerge);  // and it dived again with that step
}

TEST_F(ZombieSceneTest, AMinerDivesAfterOddCountsOfStepsFromAnyStart) {
  // Under after an odd count, whatever the sign, and the largest count goes on without overflow.
  for (int start : {0, 1, -1, 2, 2147483647}) {
    SCOPED_TRACE(start);
    PlayLevel(Level(1, Zombie(5, 4, 50, "Green", R"("$type": "BurrowActionInfo", "initState": )" + std::to_string(start))));
    auto* m = dynamic_cast<MinersZombie*>(At(5, 4));
    ASSERT_NE(m, nullptr);
    const bool odd = start % 2 != 0;
    EXPECT_EQ(m->isSubmerge, odd);
    ASSERT_TRUE(ShootAndSettle(0));
    EXPECT_EQ(m->isSubmerge, !odd);
    ASSERT_TRUE(ShootAndSettle(0));
    EXPECT_EQ(m->isSubmerge, odd);
  }
}

// ---------------------------------------------------------------- coin monster

TEST_F(ZombieSceneTest, ACoinMonsterPaysOneCoinUnlessTheGameHasStopped) {
  // Alone it is the level's last goal: its death wins and stops the game before its coin is due,
  // so only the win's five coins are counted.
  struct Case {
    bool keeper;
    GameController::State state;
    int coins;
  };
  for (const Case& c : {Case{true, GameController::State::Run, 1}, Case{false, GameController::State::Stop, 5}}) {
    SCOPED_TRACE(c.keeper);
    PlayLevel(Level(1, R"({"type": 15, "x": 3, "y": 2, "life": 1, "brickColor": "Green"})", c.keeper));
    auto* coin = dynamic_cast<CoinBrickMonster*>(At(3, 2));
    ASSERT_NE(coin, nullptr);
    const int before = ScoreController::Instance().Coins;
    AimGesture::Fire(engine(), cannon(), 0, kFrame);
    ASSERT_TRUE(engine().RunUntil([&] { return coin->inPool; }, 60 * 10, kFrame));
    EXPECT_EQ(controller().GameState(), c.state);
    EXPECT_EQ(ScoreController::Instance().Coins - before, c.coins);
  }
}

// ---------------------------------------------------------------- ghost

TEST_F(ZombieSceneTest, BallsOfAnyColourFlyThroughAGhostAndHurtItOnTheWay) {
  // A red ghost in the column, green balls, and a wood block above it that only balls passing
  // through the ghost can reach.
  PlayLevel(Level(3, R"({"type": 18, "x": 3, "y": 2, "life": 10, "brickColor": "Red"},
                   {"type": 20, "x": 3, "y": 5, "life": 50})"));
  auto* ghost = dynamic_cast<Ghost*>(At(3, 2));
  ASSERT_NE(ghost, nullptr);
  ASSERT_TRUE(Shoot(0));
  ASSERT_EQ(At(3, 1), ghost);
  EXPECT_EQ(ghost->life, 4);  // each ball through it on the way up and again on the way down
  ASSERT_NE(At(3, 4), nullptr);
  EXPECT_EQ(At(3, 4)->life, 47);

  // Killed, it fades out before it goes.
  ghost->Injured(DamageInfo(10, nullptr));
  EXPECT_EQ(ghost->State(), EState::Die);
  engine().RunFrames(12, kFrame);
  EXPECT_FALSE(ghost->inPool);
  EXPECT_LT(ghost->brickRender->alpha, 1.0f);
  engine().RunFrames(30, kFrame);
  EXPECT_TRUE(ghost->inPool);
}

// ---------------------------------------------------------------- colour change

TEST_F(ZombieSceneTest, AColourChangingZombieTakesAnotherColourOfTheLevelOnARealStep) {
  const std::string changer = Zombie(6, 4, 50, "Green", R"("$type": "ChangeColorAction")");
  struct Case {
    std::string bricks;
    BrickColor after;
  };
  const Case cases[] = {
      // Red is the level's only other colour.
      {changer + R"(, {"type": 1, "x": 6, "y": 7, "life": 50, "brickColor": "Red"})", BrickColor::Red},
      // Only its own colour in the level: it keeps it.
      {changer, BrickColor::Green},
      // Standing on iron it takes no step, so no new colour.
      {changer + R"(, {"type": 3, "x": 6, "y": 3, "life": 1}, {"type": 1, "x": 5, "y": 7, "life": 50, "brickColor": "Red"})",
       BrickColor::Green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bricks);
    PlayLevel(Level(1, c.bricks));
    auto* z = dynamic_cast<ChangeColorBrick*>(At(6, 4));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->skinName, "changecolor_green");
    ASSERT_TRUE(ShootAndSettle(0));
    EXPECT_EQ(z->Color(), c.after);
    EXPECT_FALSE(z->IsShimmering());
    EXPECT_EQ(z->skinName, c.after == BrickColor::Red ? "changecolor_red" : "changecolor_green");
  }
}

TEST_F(ZombieSceneTest, AColourChangingZombieShimmersWhileItWalks) {
  PlayLevel(Level(1, Zombie(6, 4, 50, "Green", R"("$type": "ChangeColorAction")") +
                    R"(, {"type": 1, "x": 6, "y": 7, "life": 50, "brickColor": "Blue"})"));
  auto* z = dynamic_cast<ChangeColorBrick*>(At(6, 4));
  ASSERT_NE(z, nullptr);
  bool shimmered = false;
  AimGesture::Fire(engine(), cannon(), 0, kFrame);
  // While it walks it already counts as its new colour: balls hurt it by that one.
  ASSERT_TRUE(engine().RunUntil([&] {
    if (z->IsShimmering()) {
      shimmered = true;
      EXPECT_EQ(z->Color(), BrickColor::Blue);
    }
    return cannon().State() == ECharacterState::None && !cannon().Moving() && !z->isMoving;
  }, 60 * 60, kFrame));
  EXPECT_TRUE(shimmered);
  EXPECT_FALSE(z->IsShimmering());
}

// ---------------------------------------------------------------- kinds without behaviour

TEST_F(ZombieSceneTest, ALevelHoldingAKindWithoutBehaviourIsRefusedNamingIt) {
  struct Case {
    std::string bricks;
    std::string fault;
  };
  const Case cases[] = {
      {R"({"type": 13, "x": 3, "y": 2, "life": 5})", "brick at (3, 2): kind IceMonster cannot be built: it has no behaviour"},
      {R"({"type": 20, "x": 1, "y": 4, "life": 5, "subBrick": {"type": 17, "life": 5}})",
       "brick at (1, 4): kind DevouringShieldMonster cannot be built: it has no behaviour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bricks);
    Play(Level(1, c.bricks));
    EXPECT_NE(LevelManager::levelLoadError.find(c.fault), std::string::npos) << LevelManager::levelLoadError;
    EXPECT_TRUE(zone().AllBricks().empty());
  }
}

}  // namespace
