/*
 * Plays volleys through Character and checks the turn cycle. Hit fires the stock ball by ball, the
 * last launch moves the state to WaitTurn, and None returns once the balls are home, the cannon
 * has slid to the landing point and the board has settled. The event log shows that a volley ends
 * with a single turn-end event even when it is recalled or withdrawn, and that starting a new game
 * raises none. Some tests hand balls back through RecyclingBall directly, to control where and in
 * which order they land.
 */
#include <cmath>

#include "tests/cannon/CannonFixture.h"

using namespace cannon_test;

using eng::Vec2;

namespace {

TEST_F(CannonTest, VolleyLeavesOneBallEvery52Milliseconds) {
  std::vector<double> launches;
  std::vector<Vec2> starts, dirs;
  // Index of the next unseen ball: new balls join the end of work_Ball, so the entry at this index
  // is the latest launch. The list is checked before each frame step, so a ball launched inside
  // Hit is recorded at its own time.
  size_t seen = 0;
  cannon()->Hit(ScreenToward({0.3f, 1}), BrickColor::Red);
  EXPECT_EQ(cannon()->State(), ECharacterState::Hit);
  for (int f = 0; f < 200 && launches.size() < 5; ++f) {
    // Count launches by the growing list; balls coming home early would hide one, so none can here.
    while (cannon()->work_Ball.size() > seen) {
      launches.push_back(eng::Time::time());
      BallBase* b = cannon()->work_Ball[seen];
      starts.push_back(b->transform()->position());
      dirs.push_back(b->CurrentDir());
      EXPECT_EQ(b->GetBrickColor(), BrickColor::Red);
      ++seen;
    }
    engine.Frame(1 / 60.f);
  }
  ASSERT_EQ(launches.size(), 5u);
  for (size_t i = 1; i < launches.size(); ++i) {
    double gap = launches[i] - launches[i - 1];
    EXPECT_GE(gap, 0.052 - 1e-6);
    // Launches fall on frames, so a gap may overshoot by up to one frame but never fall short:
    // three frames (0.050 s) are too few, four (0.067 s) are enough.
    EXPECT_LE(gap, 0.052 + 1 / 60.0 + 1e-6);
  }
  for (size_t i = 1; i < dirs.size(); ++i) {
    EXPECT_NEAR(dirs[i].x, dirs[0].x, 1e-4);
    EXPECT_NEAR(dirs[i].y, dirs[0].y, 1e-4);
  }
  // The state changes with the last launch, while balls are still flying, not with the last ball
  // home.
  EXPECT_EQ(cannon()->State(), ECharacterState::WaitTurn);
}

TEST_F(CannonTest, OneTurnEndPerVolleyCarryingWaitTurn) {
  // The second round shows that whatever marks the first landing and the turn end is rearmed for
  // each volley.
  for (int volley = 1; volley <= 2; ++volley) {
    cannon()->Hit(ScreenToward({-0.4f, 1}), BrickColor::Red);
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(log->fallDown.size(), static_cast<size_t>(volley));
    EXPECT_EQ(log->fallDown.back(), ECharacterState::WaitTurn);
    EXPECT_EQ(log->firstDown, volley);
    EXPECT_EQ(log->hitBall, volley);
    EXPECT_TRUE(cannon()->work_Ball.empty());
    EXPECT_EQ(cannon()->BallCountText(), "X 5");
  }
  // Two idle seconds would reveal a late or repeated turn end.
  engine.RunFrames(120);
  EXPECT_EQ(log->fallDown.size(), 2u);
}

TEST_F(CannonTest, ThirtyBallsSpanTheirIntervalsAndTheBarrelWaitsForTheLast) {
  level->ballNum = 30;
  cannon()->StartNewGame(level);
  // Turns the barrel away from zero first; otherwise its return to rest could not be noticed
  // below.
  cannon()->DrawLine(ScreenToward({-0.5f, 1}));
  float aimed = cannon()->pushPoint->rotation();
  ASSERT_NE(aimed, 0);
  cannon()->Hit(ScreenToward({-0.5f, 1}), BrickColor::Red);
  double first = eng::Time::time(), last = -1, barrelMoved = -1;
  // The first ball is taken as leaving inside Hit, so the count starts at 1 and first is the time
  // of that call.
  int fired = 1;
  for (int f = 0; f < 600 && barrelMoved < 0; ++f) {
    engine.Frame(1 / 60.f);
    // Count launches by the stock shown on the cannon: it drops once per ball fired.
    int shown = std::stoi(cannon()->BallCountText().substr(2));
    // The label shows the full stock again after a turn, so it is trusted only during firing.
    // WaitTurn is accepted until last is known, because the final launch changes the state in the
    // same frame that it empties the stock.
    if (cannon()->State() == ECharacterState::Hit || (last < 0 && cannon()->State() == ECharacterState::WaitTurn)) {
      if (30 - shown > fired) {
        fired = 30 - shown;
        if (fired == 30) last = eng::Time::time();
      }
    }
    if (last >= 0 && cannon()->pushPoint->rotation() != aimed) barrelMoved = eng::Time::time();
  }
  ASSERT_GE(last, 0);
  // Thirty balls have 29 gaps between them: 29 * 0.052 = 1.508 s.
  EXPECT_GE(last - first, 29 * 0.052 - 1e-6);
  ASSERT_GE(barrelMoved, 0);
  // The barrel keeps its aim for at least 0.2 s after the last ball has left.
  EXPECT_GE(barrelMoved - last, 0.2 - 1e-6);
}

TEST_F(CannonTest, BallsAddedDuringAVolleyCountFromTheNextOne) {
  level->ballNum = 4;
  cannon()->StartNewGame(level);
  cannon()->Hit(ScreenToward({0.3f, 1}), BrickColor::Red);
  engine.RunFrames(2);
  cannon()->AddBallToOffline(3, false);
  // The peak of balls in flight stands for the volley's size. That works because four balls leave
  // within about 0.2 s, before the first can be home.
  size_t most = 0;
  for (int f = 0; f < 3600 && cannon()->State() != ECharacterState::None; ++f) {
    engine.Frame(1 / 60.f);
    most = std::max(most, cannon()->work_Ball.size());
  }
  EXPECT_EQ(most, 4u);
  // The three added balls are in the stock, 4 + 3 = 7, although the running volley never grew past
  // 4.
  EXPECT_EQ(cannon()->ballCount, 7);
  cannon()->Hit(ScreenToward({0.3f, 1}), BrickColor::Red);
  engine.RunFrames(60);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(log->fallDown.size(), 2u);
}

TEST_F(CannonTest, CannonIsReadyOnlyOnceTheBoardHasSettled) {
  bool moving = false;
  Character::isBoardMoving = [&] { return moving; };
  cannon()->Hit(ScreenToward({0.3f, 1}), BrickColor::Red);
  ASSERT_TRUE(engine.RunUntil([&] { return cannon()->work_Ball.empty(); }, 3600));
  moving = true;  // the turn end started the board's step down
  engine.RunFrames(60);
  EXPECT_EQ(cannon()->State(), ECharacterState::WaitTurn);
  moving = false;
  engine.RunFrames(2);
  EXPECT_EQ(cannon()->State(), ECharacterState::None);
  // A board that never reports its move done does not lock the cannon.
  cannon()->Hit(ScreenToward({0.3f, 1}), BrickColor::Red);
  ASSERT_TRUE(engine.RunUntil([&] { return cannon()->work_Ball.empty(); }, 3600));
  moving = true;
  // Waits until the slide is over too, so that from here on only the board's report holds the
  // cannon back.
  EXPECT_TRUE(engine.RunUntil([&] { return cannon()->State() == ECharacterState::WaitTurn && !cannon()->Moving(); }, 600));
  // The limit is in seconds, hence 60 frames for each, with five to spare.
  engine.RunFrames(static_cast<int>(Character::kBoardSettleLimit * 60) + 5);
  EXPECT_EQ(cannon()->State(), ECharacterState::None);
  Character::isBoardMoving = nullptr;
}

TEST_F(CannonTest, SecondReleaseDuringVolleyIsIgnored) {
  cannon()->Hit(ScreenToward({0, 1}), BrickColor::Red);
  engine.RunFrames(3);
  // A different direction and colour, so this is a distinct shot; it must be dropped rather than
  // queued, which leaves one hit event and one turn end.
  cannon()->Hit(ScreenToward({1, 1}), BrickColor::Blue);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(log->hitBall, 1);
  EXPECT_EQ(log->fallDown.size(), 1u);
}

TEST_F(CannonTest, LastBallHomeInsideItsOwnLaunchStillEndsTheTurnOnce) {
  // Without walls the cast finds nothing and the ball is handed back during its own launch.
  for (auto* w : {area.leftWall, area.rightWall, area.topWall}) w->SetActive(false);
  // With a single ball, the launch that hands it back is also the last one, so the ball is home
  // before its launch has finished. The end must still be raised once and carry WaitTurn.
  level->ballNum = 1;
  cannon()->StartNewGame(level);
  cannon()->Hit(ScreenToward({0, 1}), BrickColor::Red);
  ASSERT_TRUE(RunUntilIdle(600));
  ASSERT_EQ(log->fallDown.size(), 1u);
  EXPECT_EQ(log->fallDown[0], ECharacterState::WaitTurn);
}

TEST_F(CannonTest, StartNewGameHandsLeftoverBallsBackWithoutATurnEnd) {
  cannon()->Hit(ScreenToward({0.2f, 1}), BrickColor::Red);
  engine.RunFrames(20);
  ASSERT_FALSE(cannon()->work_Ball.empty());
  cannon()->StartNewGame(level);
  EXPECT_TRUE(cannon()->work_Ball.empty());
  EXPECT_EQ(cannon()->State(), ECharacterState::None);
  engine.RunFrames(120);
  EXPECT_TRUE(log->fallDown.empty());
  // One event comes from the fixture's SetUp and one from the restart above.
  EXPECT_EQ(log->inited, 2);
  // The next volley still ends once.
  cannon()->Hit(ScreenToward({0.2f, 1}), BrickColor::Red);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(log->fallDown.size(), 1u);
}

TEST_F(CannonTest, BallNumZeroFiresOneBall) {
  level->ballNum = 0;
  cannon()->StartNewGame(level);
  // A zero in the level data becomes a stock of one, in the count as well as on the label.
  EXPECT_EQ(cannon()->ballCount, 1);
  EXPECT_EQ(cannon()->BallCountText(), "X 1");
}

TEST_F(CannonTest, PointerOnTheCannonGivesNoDirectionAndNoShot) {
  // The pointer and the cannon coincide, so the aim vector has zero length. Normalising it by
  // plain division would give NaN, which the last check looks for in the barrel's rotation.
  Vec2 on = CannonScreen();
  Vec2 d = cannon()->AimDirection(on);
  EXPECT_EQ(d.x, 0);
  EXPECT_EQ(d.y, 0);
  cannon()->DrawLine(on);
  for (auto& l : cannon()->lines) EXPECT_FALSE(l.visible);
  cannon()->ManualHit(on);
  EXPECT_EQ(cannon()->State(), ECharacterState::None);
  EXPECT_EQ(log->hitBall, 0);
  EXPECT_TRUE(cannon()->work_Ball.empty());
  EXPECT_FALSE(std::isnan(cannon()->pushPoint->rotation()));
}

TEST_F(CannonTest, FirstBallBackFixesLandingPointAndSlideClamps) {
  level->ballNum = 2;
  cannon()->StartNewGame(level);
  cannon()->Hit(ScreenToward({0, 1}), BrickColor::Red);
  // Ten frames are enough for both launches and too few for either ball to be home.
  engine.RunFrames(10);
  ASSERT_EQ(cannon()->State(), ECharacterState::WaitTurn);
  ASSERT_EQ(cannon()->work_Ball.size(), 2u);
  // Both pointers are taken up front because handing a ball back removes it from work_Ball and
  // shifts the indices.
  BallBase* a = cannon()->work_Ball[0];
  BallBase* b = cannon()->work_Ball[1];
  a->transform()->SetPosition({2.2f, -2.83f, 0});
  cannon()->RecyclingBall(a);
  ASSERT_TRUE(cannon()->RecyclingPoint);
  EXPECT_NEAR(cannon()->RecyclingPoint->x, 2.2f, 1e-5);
  EXPECT_EQ(log->firstDown, 1);
  EXPECT_TRUE(log->fallDown.empty());
  b->transform()->SetPosition({-1.f, -2.83f, 0});
  cannon()->RecyclingBall(b);
  // The second ball lands at x = -1, but the point set by the first one stands.
  EXPECT_NEAR(cannon()->RecyclingPoint->x, 2.2f, 1e-5);
  EXPECT_EQ(log->firstDown, 1);
  ASSERT_EQ(log->fallDown.size(), 1u);
  EXPECT_TRUE(cannon()->Moving());
  double t0 = eng::Time::time();
  ASSERT_TRUE(RunUntilIdle());
  // RecyclingPoint keeps the raw 2.2; only the slide is clamped, to 2.15. From x = 0 at 1 unit per
  // second that takes 2.15 s, with 0.05 s allowed for frame steps.
  EXPECT_NEAR(cannon()->Position().x, 2.15f, 1e-5);
  EXPECT_NEAR(eng::Time::time() - t0, 2.15, 0.05);  // 1 unit per second
}

TEST_F(CannonTest, RecallBringsEveryBallHomeAndEndsTheTurnOnce) {
  level->ballNum = 20;
  cannon()->StartNewGame(level);
  cannon()->Hit(ScreenToward({0.5f, 1}), BrickColor::Red);
  engine.RunFrames(15);
  ASSERT_EQ(cannon()->State(), ECharacterState::Hit);
  // A quarter of a second in, only a few of the 20 balls are out. The recall also ends the firing,
  // so the state goes straight from Hit to WaitTurn.
  cannon()->JumpToNextTurn();
  EXPECT_EQ(cannon()->State(), ECharacterState::WaitTurn);
  size_t out = cannon()->work_Ball.size();
  ASSERT_GT(out, 0u);
  ASSERT_LT(out, 20u);  // the rest are never fired
  // The slide to the landing point starts at once and is short; the cannon must not be ready (and
  // able to fire again) while recalled balls are still on their way.
  for (int f = 0; f < 600 && !cannon()->work_Ball.empty(); ++f) {
    engine.Frame(1 / 60.f);
    // Checked again after the step, since that frame may have brought the last ball home and freed
    // the cannon.
    if (!cannon()->work_Ball.empty()) {
      ASSERT_NE(cannon()->State(), ECharacterState::None) << f;
    }
  }
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(cannon()->work_Ball.empty());
  ASSERT_EQ(log->fallDown.size(), 1u);
  EXPECT_EQ(log->fallDown[0], ECharacterState::WaitTurn);
}

TEST_F(CannonTest, StopAllBallWithNothingInFlightDoesNotHangTheCannon) {
  cannon()->Hit(ScreenToward({0, 1}), BrickColor::Red);
  engine.RunFrames(2);
  // Hand every fired ball back by hand while the volley is still firing, then recall.
  for (auto* b : std::vector<BallBase*>(cannon()->work_Ball)) cannon()->RecyclingBall(b);
  // No ball is left whose return could end the turn, so the recall has to lead to the end by
  // itself.
  cannon()->StopAllBall();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(log->fallDown.size(), 1u);
}

// Pause and resume reach exactly the balls enabled at the time, also after balls left in between;
// a ball enabled after the bus was cleared hears them too.
TEST_F(CannonTest, PauseAndResumeReachEveryEnabledBallAndNoOther) {
  level->ballNum = 4;
  cannon()->StartNewGame(level);
  cannon()->Hit(ScreenToward({0.2f, 1}), BrickColor::Red);
  engine.RunFrames(12);
  ASSERT_EQ(cannon()->work_Ball.size(), 4u);
  BallBase* home = cannon()->work_Ball[1];
  // Disabled by going home, this ball must no longer receive the pause raised next.
  cannon()->RecyclingBall(home);
  CannonEvents::Raise(AppEventType::PAUSE_GAME);
  for (BallBase* b : cannon()->work_Ball) {
    Vec2 p = b->transform()->position();
    engine.RunFrames(2);
    EXPECT_EQ(Vec2(b->transform()->position()), p);
  }
  EXPECT_FALSE(home->pause) << "a ball back in its pool hears nothing";
  Reg::EventDispatcher().RemoveAllEventListeners();
  BallBase* extra = cannon()->AddTempBallToWork(BallSpecies::Common);  // enabled after the clear
  // Sets the flag directly, so that there is something for the resume event to clear; a cleared
  // flag then proves that the ball heard it.
  extra->Pause();
  CannonEvents::Raise(AppEventType::RESUME_GAME);
  EXPECT_FALSE(extra->pause);
  CannonEvents::Raise(AppEventType::PAUSE_GAME);
  EXPECT_TRUE(extra->pause);
}

TEST_F(CannonTest, PausedGameHoldsTheVolleyAndBalls) {
  cannon()->Hit(ScreenToward({0.2f, 1}), BrickColor::Red);
  engine.RunFrames(5);
  CannonEvents::Raise(AppEventType::PAUSE_GAME);
  BallBase* b = cannon()->work_Ball[0];
  Vec2 p = b->transform()->position();
  auto target = b->Target();
  engine.RunFrames(30);
  EXPECT_EQ(Vec2(b->transform()->position()), p);
  ASSERT_TRUE(b->Target());
  // A pause freezes the current segment instead of dropping it: the target is the same, and the
  // ball flies on after the resume.
  EXPECT_EQ(*b->Target(), *target);
  CannonEvents::Raise(AppEventType::RESUME_GAME);
  engine.RunFrames(5);
  EXPECT_NE(Vec2(b->transform()->position()), p);
}

TEST_F(CannonTest, ColourSwapLocksAimingAndFiring) {
  // The swap takes the Lock state, and both input paths are tried under it: ManualHit must raise
  // no shot and DrawLine must show no line. Forty frames, two thirds of a second, are enough for
  // the lock to end by itself.
  cannon()->TranslateBalls();
  EXPECT_EQ(cannon()->State(), ECharacterState::Lock);
  cannon()->ManualHit(ScreenToward({0, 1}));
  EXPECT_EQ(log->hitBall, 0);
  cannon()->DrawLine(ScreenToward({0, 1}));
  for (auto& l : cannon()->lines) EXPECT_FALSE(l.visible);
  engine.RunFrames(40);
  EXPECT_EQ(cannon()->State(), ECharacterState::None);
}

TEST_F(CannonTest, MementoRestoresLandingPointAndCountThenRecalls) {
  level->ballNum = 10;
  cannon()->StartNewGame(level);
  // Taken before the shot, so it holds a stock of 10 and no balls from the board.
  auto m = cannon()->CreateMemento();
  cannon()->Hit(ScreenToward({0.1f, 1}), BrickColor::Red);
  engine.RunFrames(10);
  // Balls the board gave since the shot go back; balls from a video stay.
  cannon()->AddBallFromBoard(3);
  cannon()->AddBallToOffline(10, true);
  EXPECT_EQ(cannon()->ballCount, 23);
  cannon()->ReturnMemento(*m);
  // The stock was 10 + 3 + 10 = 23. Only the three from the board are taken back, which leaves 20.
  EXPECT_EQ(cannon()->ballCount, 20);
  EXPECT_EQ(cannon()->BoardBalls(), 0);
  ASSERT_TRUE(RunUntilIdle());
  // The withdrawn volley ends once, without a turn.
  ASSERT_EQ(log->fallDown.size(), 1u);
  // Interrupt instead of WaitTurn lets listeners tell a withdrawn volley from a finished turn.
  EXPECT_EQ(log->fallDown[0], ECharacterState::Interrupt);
}

}  // namespace
