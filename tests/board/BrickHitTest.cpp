/*
 * Hits and kills bricks on a small board and checks life, shown number, combo and goal events,
 * score calls and the object pool. Each test builds its board with Start, fetches bricks by cell
 * with At and lets time pass with Settle. The timing matters: a dying brick leaves its cell at
 * once, but its object stays active until the death shake ends. The fixture gives three fake balls
 * their colours and counts events through two listeners.
 */
#include "game/board/BrickAnim.h"
#include "game/board/BrickRender.h"
#include "game/board/bricks/shaped/IronBrick.h"
#include "game/cannon/BrickProbe.h"
#include "tests/board/BoardFixture.h"

namespace {

// Only the addresses of these chars are used, as the keys by which game.balls gives each fake ball
// its colour. No BallBase exists behind them, so nothing may read through the pointers.
char redTag, greenTag, rainbowTag;
const BallBase* kRed = reinterpret_cast<const BallBase*>(&redTag);
const BallBase* kGreen = reinterpret_cast<const BallBase*>(&greenTag);
const BallBase* kRainbow = reinterpret_cast<const BallBase*>(&rainbowTag);

class BrickHitTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    game.balls = {{kRed, BrickColor::Red}, {kGreen, BrickColor::Green}, {kRainbow, BrickColor::Rainbow}};
    Reg::EventDispatcher().AddEventListener(AppEventType::CalculateCombo, EventListener(this, 1, [this](AppEvent&) { ++combos; }));
    Reg::EventDispatcher().AddEventListener(AppEventType::GoalCollection, EventListener(this, 2, [this](AppEvent& e) {
      goals.push_back(e.GetValue<GoalCollectionInfo>());
    }));
  }
  // The lambdas here are empty, so the owner and the ids 1 and 2 are what ties these listeners to
  // those added in SetUp. The added ones capture this and must be gone before the fixture is.
  void TearDown() override {
    Reg::EventDispatcher().RemoveEventListener(AppEventType::CalculateCombo, EventListener(this, 1, [](AppEvent&) {}));
    Reg::EventDispatcher().RemoveEventListener(AppEventType::GoalCollection, EventListener(this, 2, [](AppEvent&) {}));
    BoardTest::TearDown();
  }
  int combos = 0;
  std::vector<GoalCollectionInfo> goals;
};

TEST_F(BrickHitTest, ColourDecidesWhetherABallDamages) {
  struct Case {
    BrickColor brick;
    const BallBase* ball;
    bool damages;
  } cases[] = {
      {BrickColor::Green, kRed, false},     // wrong colour: nothing but the hit effect
      {BrickColor::Green, kGreen, true},    // same colour
      {BrickColor::Green, kRainbow, true},  // rainbow hurts every colour
      {BrickColor::None, kRed, true},       // a colourless brick takes any ball
      {BrickColor::None, kRainbow, true},
      {BrickColor::Red, nullptr, true},     // effects (no ball) always match
  };
  for (const auto& c : cases) {
    Start({Entry(BrickType::Normal, 3, 3, 5, c.brick)});
    BrickBase* b = At(3, 3);
    ASSERT_NE(b, nullptr);
    // The counter would carry over from the previous case; a damaging hit must bring it from 0 to
    // exactly 1.
    combos = 0;
    auto result = b->Injured({2, const_cast<BallBase*>(c.ball)});
    EXPECT_FALSE(result.has_value());  // zombies bounce balls
    EXPECT_EQ(b->life, c.damages ? 3 : 5) << static_cast<int>(c.brick);
    EXPECT_EQ(combos, c.damages ? 1 : 0);
    EXPECT_EQ(b->lifeText->text, c.damages ? "3" : "5");
    EXPECT_EQ(b->anim->state, "Injured");  // every hit shows, even a wrong-colour one
    EXPECT_TRUE(b->brickRender->IsFlashing());
  }
}

TEST_F(BrickHitTest, ObstaclesAndPropsTakeNoDamage) {
  Start({Entry(BrickType::Iron, 1, 1, 4)});
  BrickBase* iron = At(1, 1);
  // A hit without a ball matches any colour, so it is the kind of brick that keeps the life at 4.
  iron->Injured({3, nullptr});
  EXPECT_EQ(iron->life, 4);
  EXPECT_EQ(combos, 0);
  EXPECT_FALSE(iron->mustDie);
  EXPECT_FALSE(iron->LifeTextVisible());
}

TEST_F(BrickHitTest, DyingClearsTheCellAtOnceAndReturnsTheObjectAfterTheShake) {
  Start({Entry(BrickType::Normal, 2, 4, 1, BrickColor::Green), Entry(BrickType::WoodBlock, 3, 4, 1),
         Entry(BrickType::Normal, 6, 7, 1, BrickColor::Green)});
  BrickBase* z = At(2, 4);
  // Taken before the hit: At(2, 4) gives null once the brick dies, and the object is still needed
  // to follow the shake.
  eng::GameObject* obj = z->gameObject();
  z->Injured({2, nullptr});
  EXPECT_EQ(z->life, 0);  // overkill is set to 0 by the death
  EXPECT_EQ(z->state, EState::Die);
  EXPECT_EQ(At(2, 4), nullptr);
  EXPECT_EQ(game.scoreCalls, 1);
  EXPECT_EQ(z->lastScore, 10);
  EXPECT_FALSE(z->LifeTextVisible());
  ASSERT_EQ(goals.size(), 1u);
  EXPECT_EQ(goals[0].brickType, BrickType::Normal);
  EXPECT_EQ(goals[0].count, 1);
  z->OnDie();  // a dead brick ignores further deaths
  EXPECT_EQ(game.scoreCalls, 1);
  EXPECT_TRUE(obj->activeSelf());  // still shaking
  Settle(0.3f);
  EXPECT_FALSE(obj->activeSelf());
  EXPECT_EQ(BrickPool::PooledCount("Normal"), 1u);

  At(3, 4)->Injured({1, nullptr});  // wood is no goal
  EXPECT_EQ(goals.size(), 1u);
  // The shake is longer once the game has stopped.
  game.state = GameController::State::Stop;
  BrickBase* last = At(6, 7);
  last->OnDie();
  Settle(0.3f);
  EXPECT_TRUE(last->gameObject()->activeSelf());
  // 0.5 s in all: this shake ends between 0.3 and 0.5 s, while the first was over within 0.3 s.
  Settle(0.2f);
  EXPECT_FALSE(last->gameObject()->activeSelf());
}

TEST_F(BrickHitTest, IronKilledTwiceGoesBackToThePoolOnce) {
  Start({Entry(BrickType::Iron, 0, 2, 1), Entry(BrickType::Normal, 4, 4, 3)});
  BrickBase* iron = At(0, 2);
  iron->OnDie();
  // If this call ran the death again, the pool would hold the same object twice and could hand it
  // to two cells.
  iron->OnDie();
  EXPECT_EQ(At(0, 2), nullptr);
  EXPECT_EQ(game.scoreCalls, 0);  // iron scores nothing
  Settle(0.5f);
  EXPECT_EQ(BrickPool::PooledCount("Iron"), 1u);
  // The pooled object is handed out once, then a new one is made.
  BrickBase* a = zone->CreateSingleBrick(Entry(BrickType::Iron, 0, 0, 1), 0, 0);
  BrickBase* b = zone->CreateSingleBrick(Entry(BrickType::Iron, 1, 0, 1), 1, 0);
  EXPECT_EQ(a, iron);
  EXPECT_NE(a, b);
}

TEST_F(BrickHitTest, CureCountsTheNumberUp) {
  Start({Entry(BrickType::WoodBlock, 1, 1, 4)});
  BrickBase* b = At(1, 1);
  b->Cure(6);
  EXPECT_EQ(b->life, 10);
  // Life jumps to 10 at once while the text climbs: 0.15 s in it reads something from 5 to 9, and
  // by 0.45 s it has arrived.
  Settle(0.15f);
  int shown = std::stoi(b->lifeText->text);
  EXPECT_GT(shown, 4);
  EXPECT_LT(shown, 10);
  Settle(0.3f);
  EXPECT_EQ(b->lifeText->text, "10");
}

}  // namespace

namespace {

TEST_F(BrickHitTest, TheCannonAsksTheBricksWhatItTouches) {
  Start({Entry(BrickType::Normal, 1, 1, 3, BrickColor::Green), Entry(BrickType::Iron, 2, 1, 1)});
  eng::GameObject* zombie = At(1, 1)->gameObject();
  eng::GameObject* iron = At(2, 1)->gameObject();
  eng::GameObject* other = eng::GameObject::Create("Wall");
  EXPECT_TRUE(BrickProbe::IsBrick(zombie));
  EXPECT_FALSE(BrickProbe::IsBrick(other));
  EXPECT_TRUE(BrickProbe::IsOrdinaryBrick(zombie));
  EXPECT_FALSE(BrickProbe::IsOrdinaryBrick(iron));
  EXPECT_FALSE(BrickProbe::PassesThrough(zombie));
  EXPECT_FALSE(BrickProbe::IsDying(zombie));
  // The cell is empty from here on, which is why the object was fetched earlier. No time passes,
  // so both probes must answer while the shake still runs.
  At(1, 1)->OnDie();
  EXPECT_TRUE(BrickProbe::IsDying(zombie));
  EXPECT_TRUE(BrickProbe::IsDead(zombie));
}

}  // namespace
