/*
 * Tests the ball species in two ways. The first suite takes balls straight from BallSpeciesManager
 * and calls AttackToTarget on chosen bricks, which gives exact damage without any flight. The
 * second plays whole volleys in a scene and records which species fly, to check how queued species
 * are handed out turn by turn. Both share the manager's single instance, so each fixture clears it
 * in TearDown before the base fixture goes down.
 */
#include <set>

#include "game/board/LightningStrike.h"
#include "game/board/SleepAction.h"
#include "game/cannon/BallSpeciesManager.h"
#include "game/cannon/balls/DamageDeeperBall.h"
#include "game/cannon/balls/LightningBall.h"
#include "game/cannon/balls/SleepBall.h"
#include "tests/board/BoardFixture.h"
#include "tests/flow/SceneFixture.h"

namespace {

// ---------------------------------------------------------------- what each species does on a board

class BallSpeciesTest : public BoardTest {
 protected:
  void TearDown() override {
    BallSpeciesManager::Instance().Clear();
    BoardTest::TearDown();
  }
  // A ball of the species from its pool, in the volley's colour.
  BallBase* Ball(BallSpecies s, BrickColor color) {
    BallBase* b = BallSpeciesManager::Instance().GenerationNewBall(s);
    game.balls[b] = color;
    return b;
  }
  std::vector<int> Lives(const std::vector<CellPos>& cells) const {
    std::vector<int> out;
    // Each cell listed must still hold a brick: At returns null once a brick has died, and that is
    // not checked here.
    for (CellPos c : cells) out.push_back(At(c.x, c.y)->life);
    return out;
  }
};

TEST_F(BallSpeciesTest, EachSpeciesIsBuiltAsItsOwnBall) {
  auto& m = BallSpeciesManager::Instance();
  EXPECT_NE(dynamic_cast<SleepBall*>(m.GenerationNewBall(BallSpecies::Sleep)), nullptr);
  EXPECT_NE(dynamic_cast<DamageDeeperBall*>(m.GenerationNewBall(BallSpecies::DamageDeeper)), nullptr);
  EXPECT_NE(dynamic_cast<LightningBall*>(m.GenerationNewBall(BallSpecies::Lightning)), nullptr);
  // A cast to a derived type fails on a plain ball, so this shows that Common is none of the
  // special classes.
  BallBase* common = m.GenerationNewBall(BallSpecies::Common);
  EXPECT_EQ(dynamic_cast<SleepBall*>(common), nullptr);
  EXPECT_EQ(dynamic_cast<LightningBall*>(common), nullptr);
  EXPECT_EQ(dynamic_cast<DamageDeeperBall*>(common), nullptr);
}

TEST_F(BallSpeciesTest, AHeavyBallHitsTwiceAsHardButOnlyItsColour) {
  Start({Entry(BrickType::Normal, 1, 3, 10, BrickColor::Red), Entry(BrickType::Normal, 3, 3, 10, BrickColor::Green)});
  BallBase* b = Ball(BallSpecies::DamageDeeper, BrickColor::Red);
  b->AttackToTarget(At(1, 3));
  b->AttackToTarget(At(3, 3));
  // The red brick loses 2 of its 10 points and the green one none. The common ball afterwards
  // takes 1 more from the red brick, 8 to 7.
  EXPECT_EQ(Lives({{1, 3}, {3, 3}}), (std::vector<int>{8, 10}));
  BallBase* common = Ball(BallSpecies::Common, BrickColor::Red);
  common->AttackToTarget(At(1, 3));
  EXPECT_EQ(At(1, 3)->life, 7);
}

// Three attackable bricks: each is struck for one point whatever its colour, then the hit brick takes
// the ball's own hit; iron (never attackable) is left out.
TEST_F(BallSpeciesTest, ALightningBallStrikesEveryBrickOfASmallBoard) {
  Start({Entry(BrickType::Normal, 1, 3, 5, BrickColor::Red), Entry(BrickType::Normal, 3, 3, 5, BrickColor::Green),
         Entry(BrickType::WoodBlock, 5, 5, 5, BrickColor::Blue), Entry(BrickType::Iron, 0, 6, 5)});
  BallBase* b = Ball(BallSpecies::Lightning, BrickColor::Red);
  b->AttackToTarget(At(1, 3));
  // The target loses one point to the strike and one to the ball's own hit, 5 to 3. The other two
  // bricks lose only the strike's point, 5 to 4.
  EXPECT_EQ(Lives({{1, 3}, {3, 3}, {5, 5}, {0, 6}}), (std::vector<int>{3, 4, 4, 5}));
  // A wrong-colour hit still strikes, and its own hit does nothing.
  b->AttackToTarget(At(3, 3));
  // All three lose one more point. The green target loses no second one, because the ball is red.
  EXPECT_EQ(Lives({{1, 3}, {3, 3}, {5, 5}}), (std::vector<int>{2, 3, 3}));
}

TEST_F(BallSpeciesTest, ALightningStrikeThatKillsLeavesTheDeadAlone) {
  Start({Entry(BrickType::Normal, 1, 3, 1, BrickColor::Red), Entry(BrickType::Normal, 3, 3, 1, BrickColor::Green)});
  BrickBase* target = At(1, 3);
  BallBase* b = Ball(BallSpecies::Lightning, BrickColor::Red);
  b->AttackToTarget(target);  // the strike kills both; the ball's own hit finds its target dead
  EXPECT_EQ(At(1, 3), nullptr);
  EXPECT_EQ(At(3, 3), nullptr);
  // The ball's own hit comes after the strike has already killed the target; if it counted again
  // there would be three calls.
  EXPECT_EQ(game.scoreCalls, 2) << "each death counted once";
  Settle();
}

TEST_F(BallSpeciesTest, TheLightningGroupGrowsWithTheBoardUpToFour) {
  struct Case {
    int bricks;
    std::set<size_t> sizes;
  };
  // Up to three bricks are all taken, four still give a group of three, and from five on the size
  // is three or four.
  const Case cases[] = {{0, {0}}, {2, {2}}, {3, {3}}, {4, {3}}, {5, {3, 4}}, {10, {3, 4}}};
  for (const Case& c : cases) {
    std::vector<BrickData> entries;
    // Seven bricks fill a row before the next begins, so ten make a full row 2 and three bricks in
    // row 3.
    for (int i = 0; i < c.bricks; ++i) entries.push_back(Entry(BrickType::WoodBlock, i % 7, 2 + i / 7, 3));
    Start(entries);
    std::set<size_t> seen;
    // The size is drawn at random. Fifty draws give both 3 and 4 ample chance to appear, which the
    // comparison with the expected set requires.
    for (int draw = 0; draw < 50; ++draw) {
      auto group = LightningStrike::GetRandomAttackBricks(*zone);
      seen.insert(group.size());
      EXPECT_EQ(std::set<BrickBase*>(group.begin(), group.end()).size(), group.size()) << "distinct";
    }
    EXPECT_EQ(seen, c.sizes) << c.bricks << " bricks";
  }
}

TEST_F(BallSpeciesTest, ASleepBallHoldsASingleCellBrickForOneTurn) {
  BrickData big = Entry(BrickType::Big1, 3, 4, 20);
  big.sizeX = big.sizeY = 2;
  Start({Entry(BrickType::WoodBlock, 1, 4, 5, BrickColor::Red), big, Entry(BrickType::WoodBlock, 6, 4, 5, BrickColor::Green)});
  BrickBase* slept = At(1, 4);
  BrickBase* wrongColour = At(6, 4);
  BrickBase* bigBrick = At(3, 4);
  BallBase* b = Ball(BallSpecies::Sleep, BrickColor::Red);
  b->SetBrickColor(BrickColor::Red);
  EXPECT_EQ(b->GetBrickColor(), BrickColor::Red);
  // One ball hits all three in turn: a matching colour, a wrong colour and a brick of 2 by 2
  // cells. This separates the rule for damage from the rule for sleep.
  for (BrickBase* t : {slept, wrongColour, bigBrick}) b->AttackToTarget(t);
  EXPECT_EQ(slept->life, 4);
  ASSERT_EQ(slept->stateActions.size(), 1u);
  EXPECT_NE(dynamic_cast<SleepAction*>(slept->stateActions[0].get()), nullptr);
  EXPECT_EQ(wrongColour->stateActions.size(), 1u) << "sleep comes with any hit, damage only with the colour";
  EXPECT_EQ(wrongColour->life, 5);
  EXPECT_TRUE(bigBrick->stateActions.empty()) << "a brick of several cells never sleeps";
  // Slept again in the same turn: still one action.
  b->AttackToTarget(slept);
  EXPECT_EQ(slept->stateActions.size(), 1u);

  // The big brick serves as the control: it moves down from row 4 to 3 while the sleeping one
  // stays at 4. After UpdateBricks the next turn moves the slept brick as well, so the hold lasts
  // a single turn.
  Turn();
  EXPECT_EQ(slept->posY, 4);
  EXPECT_EQ(bigBrick->posY, 3);
  zone->UpdateBricks();
  Turn();
  EXPECT_EQ(slept->posY, 3);
}

// ---------------------------------------------------------------- the species of each volley

const char* kWideLevel = R"({"width": 7, "ballNum": 3, "initBallColors": ["Green", "Green"],
  "bricks": [
    {"type": 20, "x": 0, "y": 7, "life": 500},
    {"type": 20, "x": 6, "y": 7, "life": 500},
    {"type": 1, "x": 3, "y": 7, "life": 500, "brickColor": "Green"}
  ]})";

class VolleySpeciesTest : public SceneFixture {
 protected:
  void TearDown() override {
    BallSpeciesManager::Instance().Clear();
    SceneFixture::TearDown();
  }
  // Fires one volley and returns the species of the balls seen in flight.
  std::set<BallSpecies> Volley(double degrees) {
    std::set<BallSpecies> seen;
    engine().RunUntil([&] { return cannon().State() == ECharacterState::None && !cannon().Moving(); }, 60 * 60, kFrame);
    AimGesture::Fire(engine(), cannon(), degrees, kFrame);
    engine().RunUntil(
        [&] {
          // The stop condition also does the sampling: each time it is evaluated, it notes the
          // species of the balls then at work.
          for (BallBase* b : cannon().work_Ball) {
            seen.insert(b->ballSpecies);
            if (b->ballSpecies == BallSpecies::Lightning) {
              // The species tag and the class must agree, so a pooled ball handed out under the
              // wrong tag would show up here.
              EXPECT_NE(dynamic_cast<LightningBall*>(b), nullptr);
            }
          }
          return cannon().State() == ECharacterState::None && !cannon().Moving();
        },
        60 * 120, kFrame);
    return seen;
  }
};

TEST_F(VolleySpeciesTest, AQueuedSpeciesFiresForOneWholeVolley) {
  Play(kWideLevel);
  auto& m = BallSpeciesManager::Instance();
  m.RegisterNewBall(BallSpecies::Lightning);  // queued during this turn: it is the next one's
  m.RegisterNewBall(BallSpecies::Sleep);
  EXPECT_EQ(Volley(20), (std::set<BallSpecies>{BallSpecies::Common}));
  // The switch has already happened when the volley is over: the oldest queued species becomes
  // current before the next shot. Sleep, queued second, waits one more volley.
  EXPECT_EQ(m.currentBallSpecies, BallSpecies::Lightning);
  EXPECT_EQ(Volley(-20), (std::set<BallSpecies>{BallSpecies::Lightning}));
  EXPECT_EQ(Volley(20), (std::set<BallSpecies>{BallSpecies::Sleep}));
  EXPECT_EQ(Volley(-20), (std::set<BallSpecies>{BallSpecies::Common}));
  EXPECT_EQ(m.currentBallSpecies, BallSpecies::Common);
}

// A species still queued when a game ends (a question mark broken by the last volley) belongs to that
// game: the next one starts with plain balls.
TEST_F(VolleySpeciesTest, ANewGameForgetsTheSpeciesQueuedInTheLastOne) {
  Play(kWideLevel);
  auto& m = BallSpeciesManager::Instance();
  m.RegisterNewBall(BallSpecies::Sleep);
  m.RegisterNewBall(BallSpecies::DamageDeeper);
  Play(kWideLevel);
  EXPECT_TRUE(m.RegisterBalls().empty());
  EXPECT_EQ(Volley(20), (std::set<BallSpecies>{BallSpecies::Common}));
  // A second volley is needed because a queued species comes into use only after the current
  // volley, so a leftover one could pass the first check unseen.
  EXPECT_EQ(Volley(-20), (std::set<BallSpecies>{BallSpecies::Common}));
}

}  // namespace
