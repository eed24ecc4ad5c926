/*
 * Touches pickup bricks on a small fake board and checks what reaches the cannon, the score and
 * the brick pool. PickupGame stands in for the cannon: its overrides record calls in plain fields,
 * and the tests read those fields instead of flying real balls. Start lays out the bricks, Injured
 * touches one, Settle lets drops, shakes and fades play, and TurnEnd or FirstBallHome sends the
 * event a pickup may be waiting for. The order matters, because a pickup can act at the touch,
 * after a delay or at the event, and the checks between the steps tell these apart.
 */
#include <cmath>
#include <set>

#include "game/board/bricks/pickups/AddBall.h"
#include "game/board/bricks/pickups/BulletBag.h"
#include "game/board/bricks/pickups/CureBrick.h"
#include "game/board/bricks/pickups/DyeBrick.h"
#include "game/board/bricks/pickups/LaserBase.h"
#include "game/board/bricks/pickups/PropBox.h"
#include "game/board/bricks/pickups/ScatteringBall.h"
#include "game/board/effects/EliminateLineEffect.h"
#include "game/cannon/ECharacterState.h"
#include "tests/board/BoardFixture.h"

namespace {

// The two addresses serve as ball identities: the fake uses them as map keys or ignores them, so
// no real ball is needed. No BallBase lives there, so code under test that dereferenced its ball
// would have undefined behaviour.
char redTag, blueTag;
BallBase* const kRed = reinterpret_cast<BallBase*>(&redTag);
BallBase* const kBlue = reinterpret_cast<BallBase*>(&blueTag);

// The cannon as pickups see it: balls given, balls released, balls turned and recoloured.
struct PickupGame : FakeGame {
  // A running total, so one pickup giving 1 ball and another giving 2 read as 3.
  int offlineBalls = 0;
  // Decides whether an AddBall gives its balls as soon as it has dropped or waits for the first
  // ball home, so a test sets it before the touch.
  bool landed = false;
  eng::Vec2 landing{0, -3.2f};
  std::vector<std::pair<eng::Vec2, eng::Vec2>> shots, redirects;
  void AddBallToOffline(int count) override { offlineBalls += count; }
  bool HasBallLanded() const override { return landed; }
  eng::Vec2 LastLandingPoint() const override { return landing; }
  void ShootTempBall(eng::Vec2 from, eng::Vec2 dir) override { shots.push_back({from, dir}); }
  void RedirectBall(BallBase*, eng::Vec2 at, eng::Vec2 dir) override { redirects.push_back({at, dir}); }
  // Writes to the map that SetUp fills, so a dyed ball keeps its new colour for later hits in the
  // same test.
  void SetBallColor(BallBase* ball, BrickColor c) override { balls[ball] = c; }
};

class PickupTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    UseGame(pickups);
    pickups.balls = {{kRed, BrickColor::Red}, {kBlue, BrickColor::Blue}};
  }
  static void TurnEnd() {
    // At this event used lasers, stars and dyes leave the board, while unused ones stay.
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                            ECharacterState::WaitTurn);
  }
  static void FirstBallHome() {
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::CHARACTER_BALL_FIRST_DOWN);
  }
  PickupGame pickups;
};

// ---------------------------------------------------------------- add ball

TEST_F(PickupTest, AddBallTouchedBeforeAnyLandingWaitsForTheFirstBallHome) {
  Start({Entry(BrickType::AddBall, 2, 4, 3), Entry(BrickType::WoodBlock, 5, 6, 1)});
  BrickBase* pickup = At(2, 4);
  ASSERT_NE(dynamic_cast<AddBall*>(pickup), nullptr);
  EXPECT_FALSE(pickup->mustDie);
  EXPECT_TRUE(pickup->LifeTextVisible());
  EXPECT_EQ(pickup->lifeText->text, "+3");
  // The touch empties the cell and scores at once, but the brick object lives on to drop to the
  // cannon, which is why the test keeps its own pointer.
  auto result = pickup->Injured({1, kRed});
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->continueMove);  // balls pass through
  EXPECT_EQ(At(2, 4), nullptr);
  EXPECT_EQ(pickups.scoreCalls, 1);
  EXPECT_EQ(pickup->life, 3);  // kept for the balls it gives
  pickup->Injured({1, kRed});  // a second touch is nothing
  Settle(1.0f);
  // At the cannon's line, waiting: no balls yet.
  EXPECT_NEAR(pickup->transform()->position().y, pickups.landing.y, 1e-4);
  EXPECT_TRUE(static_cast<AddBall*>(pickup)->Waiting());
  EXPECT_EQ(pickups.offlineBalls, 0);
  FirstBallHome();
  // The three balls come from the brick's life, so the touch must not have lowered it.
  EXPECT_EQ(pickups.offlineBalls, 3);
  EXPECT_FALSE(pickup->gameObject()->activeSelf());
  FirstBallHome();  // it stopped listening
  EXPECT_EQ(pickups.offlineBalls, 3);
  EXPECT_EQ(BrickPool::PooledCount("AddBall"), 1u);
}

TEST_F(PickupTest, AddBallGivesAtOnceAfterALandingAndIsCollectedByEffectsToo) {
  // The lives 0 and 2 give 1 + 2 = 3 balls, the total expected at the end.
  Start({Entry(BrickType::AddBall, 1, 3, 0), Entry(BrickType::AddBall, 4, 3, 2), Entry(BrickType::WoodBlock, 6, 6, 1)});
  EXPECT_EQ(At(1, 3)->life, 1);  // no life gives one ball
  pickups.landed = true;
  At(1, 3)->Injured({0, nullptr});  // an effect's touch collects it as well
  At(4, 3)->Injured({1, kBlue});
  // The two waits bracket the drop: at 0.5 s nothing has been given, at 0.5 + 0.4 = 0.9 s both
  // pickups have delivered. A drop slowed beyond 0.9 s fails here.
  Settle(0.5f);
  EXPECT_EQ(pickups.offlineBalls, 0);  // still dropping
  Settle(0.4f);
  EXPECT_EQ(pickups.offlineBalls, 3);
  EXPECT_EQ(BrickPool::PooledCount("AddBall"), 2u);
}

TEST_F(PickupTest, AddBallRemovedWithoutItsEffectGivesNothing) {
  Start({Entry(BrickType::AddBall, 1, 3, 4), Entry(BrickType::WoodBlock, 6, 6, 1)});
  BrickBase* pickup = At(1, 3);
  // Clearing the valid flag before OnDie removes a brick without its effect. The order matters:
  // OnDie on a brick still valid would start the effect.
  pickup->SetValid(false);
  pickup->OnDie();
  EXPECT_FALSE(pickup->gameObject()->activeSelf());
  // Shows that the removed pickup isn't left listening, which would hand four balls to a later
  // turn.
  FirstBallHome();
  EXPECT_EQ(pickups.offlineBalls, 0);
}

TEST_F(PickupTest, AddBallLeftWaitingWhenANewGameStartsGivesNothingToIt) {
  Start({Entry(BrickType::AddBall, 1, 3, 4), Entry(BrickType::WoodBlock, 6, 6, 1)});
  At(1, 3)->Injured({1, kRed});
  Settle(1.0f);
  // Sent while the pickup sits at the cannon's line with four balls still to give. It must drop
  // its claim and return to the pool, or the next landing would pay the new game.
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::CHARACTER_INITED);
  FirstBallHome();
  EXPECT_EQ(pickups.offlineBalls, 0);
  EXPECT_EQ(BrickPool::PooledCount("AddBall"), 1u);
}

// ---------------------------------------------------------------- lasers

TEST_F(PickupTest, EachBallThroughALaserDamagesItsLinesOnceWhateverTheirColour) {
  struct Case {
    BrickType laser;
    std::vector<std::string> after;  // the board after three balls, from the top row
  } cases[] = {
      {BrickType::HorLaser, {".......", ".......", ".......", "9.....9", ".......", "...9...", "6.6LI.6", "...9..."}},
      {BrickType::VerLaser, {".......", ".......", ".......", "9.....9", ".......", "...6...", "9.9LI.9", "...6..."}},
      {BrickType::CrossLaser, {".......", ".......", ".......", "9.....9", ".......", "...6...", "6.6LI.6", "...6..."}},
  };
  for (const auto& c : cases) {
    // Laser at (3, 1); nines around it in its row and column, iron in its row, two far nines.
    Start({Entry(c.laser, 3, 1, 1), Entry(BrickType::WoodBlock, 0, 1, 9, BrickColor::Green),
           Entry(BrickType::WoodBlock, 2, 1, 9), Entry(BrickType::Iron, 4, 1, 9), Entry(BrickType::WoodBlock, 6, 1, 9),
           Entry(BrickType::WoodBlock, 3, 0, 9), Entry(BrickType::WoodBlock, 3, 2, 9, BrickColor::Yellow),
           Entry(BrickType::WoodBlock, 0, 4, 9), Entry(BrickType::WoodBlock, 6, 4, 9)});
    // The nines around the laser are red-proof on purpose: green, yellow and colourless bricks
    // must lose life to a laser fired by a red ball.
    BrickBase* laser = At(3, 1);
    ASSERT_NE(dynamic_cast<LaserBase*>(laser), nullptr);
    EXPECT_FALSE(laser->mustDie);
    EXPECT_FALSE(laser->LifeTextVisible());
    // If this touch fired the laser, the nines in line would end at 5 after the three balls
    // instead of 9 - 3 = 6.
    laser->Injured({1, nullptr});  // effects do not fire it
    for (int i = 0; i < 3; ++i) {
      auto r = laser->Injured({1, kRed});
      ASSERT_TRUE(r.has_value());
      EXPECT_TRUE(r->continueMove);
    }
    auto picture = Picture();
    // The picture starts with the top row, y = 7, so row y = 1 is at index 7 - 1 = 6. The laser
    // and the iron are overwritten with letters, which leaves the iron checked for presence but
    // not for life.
    picture[7 - 1][3] = 'L';
    picture[7 - 1][4] = At(4, 1) ? 'I' : '.';
    EXPECT_EQ(picture, c.after) << static_cast<int>(c.laser);
    // The fake outlives the loop's cases and its score count keeps growing, so the laser's own
    // point is measured as a difference.
    int scored = pickups.scoreCalls;
    TurnEnd();
    EXPECT_EQ(At(3, 1), nullptr);  // gone at the turn end, with its points
    EXPECT_EQ(pickups.scoreCalls, scored + 1);
    EXPECT_FALSE(laser->gameObject()->activeSelf());
  }
}

TEST_F(PickupTest, AnUnusedLaserStaysAndItsBeamGoesOutASecondAfterTheLastShot) {
  Start({Entry(BrickType::HorLaser, 3, 3, 1), Entry(BrickType::WoodBlock, 0, 3, 9)});
  auto* laser = static_cast<LaserBase*>(At(3, 3));
  // A turn end before any shot must leave the laser in place; removal depends on its having been
  // fired.
  TurnEnd();
  EXPECT_EQ(At(3, 3), laser);
  laser->Injured({1, kRed});
  EXPECT_TRUE(laser->showLaser);
  Settle(0.5f);
  laser->Injured({1, kRed});
  // The shots fall at 0 s and 0.5 s. At 1.3 s the beam is still lit although the first shot is
  // over a second old, so the second shot restarted the timer; at 1.6 s, 1.1 s after the last
  // shot, it is out.
  Settle(0.8f);
  EXPECT_TRUE(laser->showLaser);
  Settle(0.3f);
  EXPECT_FALSE(laser->showLaser);
  EXPECT_EQ(At(0, 3)->life, 7);
}

TEST_F(PickupTest, EachLaserRestartsItsOneBeamPerLineAtEveryShot) {
  Start({Entry(BrickType::CrossLaser, 3, 3, 1), Entry(BrickType::HorLaser, 5, 5, 1), Entry(BrickType::WoodBlock, 0, 3, 9)});
  auto* cross = static_cast<LaserBase*>(At(3, 3));
  auto* row = static_cast<LaserBase*>(At(5, 5));
  // Collects the active beams by pointer, so comparing two sets shows whether the same objects are
  // in use and not just the same number.
  auto beams = [&] {
    std::set<EliminateLineEffect*> shown;
    for (eng::GameObject* go : engine.scene().Roots())
      if (auto* e = go->GetComponent<EliminateLineEffect>(); e && go->activeSelf()) shown.insert(e);
    return shown;
  };
  cross->Injured({1, kRed});
  const auto first = beams();
  ASSERT_EQ(first.size(), 2u);  // along its row and up its column
  Settle(0.3f);
  // Five quick shots must reuse the two beams already shown; a new beam per shot would make the
  // set grow to twelve.
  for (int i = 0; i < 5; ++i) cross->Injured({1, kRed});
  EXPECT_EQ(beams(), first);
  std::set<float> turns;
  for (EliminateLineEffect* b : beams()) {
    EXPECT_FLOAT_EQ(b->core->color.a, 1.f);  // started over at full strength
    turns.insert(b->transform()->rotation());
  }
  // One beam lies along the row at 0 degrees and the other stands along the column at 90, so
  // neither line was drawn twice.
  EXPECT_EQ(turns, (std::set<float>{0.f, 90.f}));
  Settle(0.6f);
  EXPECT_TRUE(beams().empty());  // faded out and back in the pool
  // A pooled beam handed to another laser stays that laser's: the first one takes its own again.
  row->Injured({1, kRed});
  // The row laser fires first and may take a beam the cross laser used before. The cross must not
  // restart that one as its own: 1 + 2 separate beams make the three expected.
  cross->Injured({1, kRed});
  EXPECT_EQ(beams().size(), 3u);
  // The cross fired 1 + 5 + 1 = 7 times. The other laser stands in row 5 and doesn't reach this
  // brick in row 3.
  EXPECT_EQ(At(0, 3)->life, 9 - 7);
}

// ---------------------------------------------------------------- scatter

TEST_F(PickupTest, ScatterSendsTheBallUpFromItsCentreAndGoesWithoutPointsAtTheTurnEnd) {
  Start({Entry(BrickType::Scattering, 2, 3, 1), Entry(BrickType::WoodBlock, 6, 6, 1)});
  auto* star = static_cast<ScatteringBall*>(At(2, 3));
  EXPECT_FALSE(star->mustDie);
  star->Injured({1, nullptr});  // effects do nothing
  EXPECT_TRUE(pickups.redirects.empty());
  TurnEnd();
  EXPECT_EQ(At(2, 3), star);  // unused: stays
  int left = 0;
  // Many touches are needed because the direction is random. With even sides about 100 of 200 go
  // left, with a standard deviation near 7, so the limits 60 and 140 lie more than five deviations
  // away.
  for (int i = 0; i < 200; ++i) {
    auto r = star->Injured({1, kRed});
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->continueMove);  // the ball bounces, in the new direction
  }
  ASSERT_EQ(pickups.redirects.size(), 200u);
  for (auto& [at, dir] : pickups.redirects) {
    EXPECT_EQ(at, eng::Vec2(star->transform()->position()));
    EXPECT_NEAR(dir.Length(), 1, 1e-5);
    // The arguments are x then y, so the angle is measured from straight up and not from the x
    // axis: (0, 1) gives 0 degrees and (1, 1) gives 45. Taking the absolute value folds the left
    // side onto the right.
    float deg = std::fabs(std::atan2(dir.x, dir.y)) * eng::kRad2Deg;
    EXPECT_GE(deg, 3 - 1e-3);
    EXPECT_LE(deg, 45 + 1e-3);
    if (dir.x < 0) ++left;
  }
  EXPECT_GT(left, 60);  // both sides come up
  EXPECT_LT(left, 140);
  TurnEnd();
  EXPECT_EQ(At(2, 3), nullptr);
  EXPECT_EQ(pickups.scoreCalls, 0);
  EXPECT_EQ(BrickPool::PooledCount("Scattering"), 1u);
}

// ---------------------------------------------------------------- dye

TEST_F(PickupTest, DyeColoursTheBallAndGoesAtTheTurnEndOnceUsed) {
  Start({Entry(BrickType::Dye, 2, 3, 1, BrickColor::Blue), Entry(BrickType::Dye, 4, 3, 1),
         Entry(BrickType::WoodBlock, 0, 5, 5, BrickColor::Blue), Entry(BrickType::WoodBlock, 1, 5, 5, BrickColor::Red)});
  BrickBase* dye = At(2, 3);
  EXPECT_TRUE(dye->mustDie);  // the board is not clear while a dye is left
  EXPECT_FALSE(dye->LifeTextVisible());
  TurnEnd();
  EXPECT_EQ(At(2, 3), dye);  // unused: stays
  auto r = dye->Injured({1, kRed});
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(r->continueMove);
  EXPECT_EQ(pickups.BallColor(kRed), BrickColor::Blue);
  EXPECT_EQ(dye->life, 1);  // takes no damage
  // The dyed ball now damages blue bricks only.
  At(0, 5)->Injured({1, kRed});
  // Both hits come from the ball that began red. The blue brick falls from 5 to 4 and the red one
  // keeps 5, so the dye replaced the old colour instead of adding to it.
  At(1, 5)->Injured({1, kRed});
  EXPECT_EQ(At(0, 5)->life, 4);
  EXPECT_EQ(At(1, 5)->life, 5);
  // A colourless dye leaves the ball's colour as it is.
  At(4, 3)->Injured({1, kBlue});
  EXPECT_EQ(pickups.BallColor(kBlue), BrickColor::Blue);
  // The colourless dye goes too: being touched counts as use even when the ball's colour didn't
  // change.
  TurnEnd();
  EXPECT_EQ(At(2, 3), nullptr);
  EXPECT_EQ(At(4, 3), nullptr);
}

// ---------------------------------------------------------------- bullet bag

TEST_F(PickupTest, BulletBagReleasesTenBallsFromItsCellWhenItDies) {
  Start({Entry(BrickType::BulletBag, 2, 3, 2), Entry(BrickType::BulletBag, 4, 3, 2), Entry(BrickType::WoodBlock, 6, 6, 1)});
  BrickBase* bag = At(2, 3);
  EXPECT_TRUE(bag->mustDie);
  // Read before the hit, so the release point is compared with the resting cell and not with a
  // position during the death shake.
  eng::Vec2 cell = bag->transform()->position();
  bag->Injured({2, kRed});
  EXPECT_TRUE(pickups.shots.empty());  // after its death shake
  Settle(0.3f);
  ASSERT_EQ(pickups.shots.size(), 10u);
  for (auto& [from, dir] : pickups.shots) {
    EXPECT_EQ(from, cell);
    EXPECT_NEAR(dir.Length(), 1, 1e-5);
  }
  // Removed without its effect: nothing flies.
  At(4, 3)->SetValid(false);
  At(4, 3)->OnDie();
  Settle(0.3f);
  EXPECT_EQ(pickups.shots.size(), 10u);
}

TEST_F(PickupTest, BulletDirectionsAreUnitVectorsSpreadAllRound) {
  // A fixed seed makes the draw repeatable, so the quadrant counts can't fail by chance from run
  // to run.
  GameRandom::Seed(7);
  int quadrant[4] = {};
  for (int i = 0; i < 4000; ++i) {
    eng::Vec2 d = BulletBag::RandomDirection();
    ASSERT_NEAR(d.Length(), 1, 1e-5);
    // Bit 0 marks a negative x and bit 1 a negative y, so (-0.6, 0.8) counts in quadrant 1 and
    // (-0.6, -0.8) in quadrant 3.
    ++quadrant[(d.x >= 0 ? 0 : 1) + (d.y >= 0 ? 0 : 2)];
  }
  // An even spread puts about 1000 of the 4000 in a quadrant, with a standard deviation near 27,
  // so 850 leaves wide room for chance.
  for (int q : quadrant) EXPECT_GT(q, 850);
}

// ---------------------------------------------------------------- prop box

TEST_F(PickupTest, PropBoxLeavesARandomKindWithItsLifeOrItsSubEntry) {
  Start({Entry(BrickType::PropBox, 2, 3, 7), Entry(BrickType::WoodBlock, 6, 6, 1)});
  auto* box = static_cast<PropBox*>(At(2, 3));
  std::set<BrickType> seen;
  for (int i = 0; i < 200; ++i) {
    // Asked directly, without killing the box, so one box can be drawn from 200 times. Comparing
    // the whole set then catches both a kind that never comes up and one that shouldn't.
    BrickData next = box->Replacement();
    EXPECT_EQ(next.x, 2);
    EXPECT_EQ(next.y, 3);
    EXPECT_EQ(next.life, 7);
    EXPECT_FALSE(next.hasSubBrick());
    seen.insert(next.Type());
  }
  EXPECT_EQ(seen, (std::set<BrickType>{BrickType::Bomb, BrickType::HorFirecracker, BrickType::VerFirecracker,
                                       BrickType::Aircraft}));

  BrickData held = Entry(BrickType::PropBox, 1, 2, 3);
  // The sub-entry names cell (0, 0), yet the zombie must appear in the box's cell (1, 2). Its life
  // of 12 and its red colour are its own, not the box's.
  held.subBrick = std::make_unique<BrickData>(Entry(BrickType::Normal, 0, 0, 12, BrickColor::Red));
  Start({held, Entry(BrickType::WoodBlock, 6, 6, 1)});
  At(1, 2)->Injured({3, kRed});
  BrickBase* zombie = At(1, 2);
  ASSERT_NE(zombie, nullptr);
  EXPECT_EQ(zombie->Type, BrickType::Normal);
  EXPECT_EQ(zombie->life, 12);
  EXPECT_EQ(zombie->Color(), BrickColor::Red);
  EXPECT_TRUE(pickups.ends.empty());
}

TEST_F(PickupTest, TheLastBoxWinsOnlyWhenWhatItLeavesNeedNotDie) {
  struct Case {
    BrickType inside;
    bool wins;
  } cases[] = {{BrickType::Normal, false}, {BrickType::Iron, true}};
  for (const auto& c : cases) {
    // The recorded ends and the game state carry over from case to case, so both are reset before
    // the new board starts.
    pickups.ends.clear();
    pickups.state = GameController::State::Run;
    BrickData box = Entry(BrickType::PropBox, 3, 3, 2);
    box.subBrick = std::make_unique<BrickData>(Entry(c.inside, 3, 3, 4));
    Start({box});
    At(3, 3)->Injured({2, kRed});
    // The replacement must already stand in the cell when the win is judged; otherwise the empty
    // board would count as won in the zombie's case too.
    ASSERT_NE(At(3, 3), nullptr);
    EXPECT_EQ(pickups.ends.size(), c.wins ? 1u : 0u) << static_cast<int>(c.inside);
  }
  // With no sub-entry the box leaves a kind of its list: the board is won exactly when that one
  // need not die (or could not be made).
  pickups.ends.clear();
  pickups.state = GameController::State::Run;
  Start({Entry(BrickType::PropBox, 3, 3, 2)});
  At(3, 3)->Injured({2, kRed});
  BrickBase* left = At(3, 3);
  EXPECT_EQ(pickups.ends.size(), (!left || !left->mustDie) ? 1u : 0u);
}

TEST_F(PickupTest, PropBoxRemovedWithoutItsEffectLeavesNothing) {
  BrickData box = Entry(BrickType::PropBox, 3, 3, 2);
  box.subBrick = std::make_unique<BrickData>(Entry(BrickType::Normal, 3, 3, 4));
  Start({box, Entry(BrickType::WoodBlock, 6, 6, 1)});
  // The box holds a sub-entry here, so an empty cell proves that the effect was skipped and not
  // that there was nothing to leave.
  At(3, 3)->SetValid(false);
  At(3, 3)->OnDie();
  EXPECT_EQ(At(3, 3), nullptr);
}

// ---------------------------------------------------------------- cure

TEST_F(PickupTest, CureGivesUpToThreeGoalBricksAroundItTenLifeAfterEachStepDown) {
  // The healer at (3, 4) with five zombies and a wood block around it, a zombie farther off.
  Start({Entry(BrickType::CureBrick, 3, 4, 5), Entry(BrickType::Normal, 2, 5, 1), Entry(BrickType::Normal, 3, 5, 1),
         Entry(BrickType::Normal, 4, 5, 1), Entry(BrickType::Normal, 2, 4, 1), Entry(BrickType::Normal, 4, 4, 1),
         Entry(BrickType::WoodBlock, 2, 3, 1), Entry(BrickType::Normal, 6, 5, 1)});
  // The turn moves the bricks down a row before the checks, so the healer is looked up at (3, 3),
  // the far zombie at (6, 4) and the wood at (2, 2).
  Turn();
  ASSERT_NE(dynamic_cast<CureBrick*>(At(3, 3)), nullptr);
  int cured = 0;
  for (BrickBase* b : zone->AllBricks()) {
    // A cured zombie has 1 + 10 = 11 life. Three of the five neighbours must show it, and the test
    // leaves open which three.
    if (b->life == 11) ++cured;
    else EXPECT_EQ(b->life, b->Type == BrickType::CureBrick ? 5 : 1);
  }
  EXPECT_EQ(cured, 3);
  EXPECT_EQ(At(6, 4)->life, 1);  // not a neighbour
  EXPECT_EQ(At(2, 2)->life, 1);  // wood is no goal
  Turn();
  // The second round may pick a zombie that was cured before, so the gains are summed instead of
  // counting elevens: two rounds of 3 x 10 make 60.
  cured = 0;
  for (BrickBase* b : zone->AllBricks())
    if (b->Type == BrickType::Normal && b != At(6, 3)) cured += b->life - 1;
  EXPECT_EQ(cured, 60);  // three more cures of ten
}

}  // namespace
