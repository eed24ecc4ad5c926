/*
 * Plays props through the real game scene and checks the button bar, the stock and coins, and the
 * effect on board and cannon. A test builds a level text with Level(), starts it with Play() and
 * presses through Press() or a button's OnClick(). It then compares the returned outcome with what
 * the wallet, the board and the cannon show. The super aim runs on the fixture's own clock, so its
 * countdown moves only when a test changes `now`. Spending checks count down from a starting stock
 * of 3.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BrickBase.h"
#include "game/board/level/BrickType.h"
#include "game/cannon/GameBallSession.h"
#include "game/cannon/Ids.h"
#include "game/framework/table/Table.h"
#include "game/framework/table/TableSetter.h"
#include "game/meta/CurrencyManager.h"
#include "game/meta/prop/IronPropHandle.h"
#include "game/meta/prop/PropController.h"
#include "game/meta/prop/SuperAimCountdown.h"
#include "game/ui/GameHud.h"
#include "game/ui/GamePanelBottom.h"
#include "game/ui/prop/PropUIItem.h"
#include "tests/meta/PropFixture.h"

namespace {

using Outcome = PropUIItem::Press::Outcome;

// Seven columns of green play; a tough zombie far up keeps the game going, `extra` adds the bricks
// under test.
std::string Level(int balls, const std::string& extra = "") {
  // `extra` is pasted right after the first brick, so a non-empty one has to begin with its own
  // comma.
  return R"({"width": 7, "ballNum": )" + std::to_string(balls) + R"(, "initBallColors": ["Green", "Green", "Green"],
    "bricks": [{"type": 1, "x": 0, "y": 7, "life": 500, "brickColor": "Green"})" +
         extra + "]}";
}

// Adds a clock the test moves by hand, and shorthands for the wallet, the buttons and the board,
// to the prop scene.
class PropSceneTest : public PropFixture {
 protected:
  void SetUp() override {
    PropFixture::SetUp();
    // The clock reads `now` at each call, so changing the field is enough. It captures this
    // fixture, which is why TearDown() clears it.
    SuperAimCountdown::clock = [this] { return now; };
  }
  void TearDown() override {
    SuperAimCountdown::clock = nullptr;
    PropFixture::TearDown();
  }
  void Frames(int n) { engine().RunFrames(n, kFrame); }
  CurrencyManager& wallet() { return CurrencyManager::Instance(); }
  // Returns null when no active button is bound to the prop, as for iron, which has no place on
  // the bar.
  PropUIItem* Button(int id) {
    for (PropUIItem* item : scene_.hud->bottom->propUiItems)
      if (item->boundId == id && item->gameObject()->activeSelf()) return item;
    return nullptr;
  }
  // Without a button the press goes to the static PressProp(), so tests can use iron in the same
  // way as the props on the bar.
  PropUIItem::Press Press(int id) {
    PropUIItem* b = Button(id);
    return b ? b->OnClick() : PropUIItem::PressProp(id);
  }
  BrickBase* At(int x, int y) { return zone().GetBrickWithHolderBrick(x, y); }
  bool IsIron(int x, int y) {
    BrickBase* b = At(x, y);
    return b && b->data.type == static_cast<int>(BrickType::Iron);
  }
  // Scans only row 0, from left to right, so the result is ascending and can be compared directly
  // with an expected list.
  std::vector<int> IronColumns() {
    std::vector<int> out;
    for (int x = 0; x < zone().horCellNum; ++x)
      if (IsIron(x, 0)) out.push_back(x);
    return out;
  }

  // Counted in seconds: the super aim is expected to end 600 after it and to show 10:00.
  int64_t now = 1'800'000'000;
};

}  // namespace

TEST_F(PropSceneTest, TheBarShowsOneButtonPerPropButIronInTableOrderAndHidesWhileBallsFly) {
  Play(Level(3));
  std::vector<int> bound;
  for (PropUIItem* item : scene_.hud->bottom->propUiItems) bound.push_back(item->boundId);
  // The order matters here as well as the set: the vector is compared element by element.
  EXPECT_EQ(bound, (std::vector<int>{1, 3, 4, 5}));
  for (int id : {1, 3, 4, 5}) {
    ASSERT_NE(Button(id), nullptr);
    EXPECT_EQ(Button(id)->view(), PropUIItem::View::Use);
    EXPECT_EQ(Button(id)->propCount->text, "X 3");
  }
  // The badge shows the size of one batch, the same 5 that a use adds to the cannon's count.
  EXPECT_EQ(Button(Ids::Prop_AddBall)->badge->text, "+5");

  GamePanelBottom& bottom = *scene_.hud->bottom;
  // Fire() leaves the balls in flight, so the hidden panel can be seen before the turn ends.
  AimGesture::Fire(engine(), cannon(), 0, kFrame);
  EXPECT_FALSE(bottom.panel_Prop->activeSelf());
  // Being idle is not enough, as the cannon may still be moving to its new place. The frame limit
  // ends the wait if the turn never does.
  engine().RunUntil([&] { return cannon().State() == ECharacterState::None && !cannon().Moving(); }, 60 * 60, kFrame);
  EXPECT_TRUE(bottom.panel_Prop->activeSelf());
  EXPECT_TRUE(Button(1)->button->interactable());
}

TEST_F(PropSceneTest, EachPropsFirstLevelPointsTheGuideAtItsButton) {
  Play(Level(3));
  const GamePanelBottom& bottom = *scene_.hud->bottom;
  // A prop of 0 means that the level has no guide, and then the button must be null too.
  struct Case {
    int level, prop;
  } cases[] = {{1, 0}, {2, Ids::Prop_AddBall}, {3, Ids::Prop_SuperAim}, {4, Ids::Prop_BombLine}, {5, 0}, {6, Ids::Prop_Rainbow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const GamePanelBottom::PropGuide guide = bottom.PropGuideFor(c.level);
    EXPECT_EQ(guide.propId, c.prop);
    EXPECT_EQ(guide.button, c.prop ? Button(c.prop)->gameObject() : nullptr);
  }
}

TEST_F(PropSceneTest, IronColumnsLieAcrossTheBoardsCentreFromWhereTheBallsComeBack) {
  // The expected rows fit (columns - 1) / 2 cells with a limit of 5, counted from the outer edge:
  // 7 and 8 columns give 3, 11 gives 5, 15 would give 7 but stays at 5, and 1 gives none. Balls
  // back left of centreX put the row on the right; a return exactly on the centre counts as right
  // and puts it on the left.
  struct Case {
    int columns;
    float returnX, centreX;
    std::vector<int> expected;
  } cases[] = {
      {7, -1.0f, 0.0f, {4, 5, 6}},
      {7, 1.0f, 0.0f, {0, 1, 2}},
      // Right of the centre but left of half the screen's width: still the right half of the board.
      {7, 0.5f, 0.0f, {0, 1, 2}},
      {7, 0.0f, 0.0f, {0, 1, 2}},
      // A board whose centre is not the world's.
      {7, 2.0f, 3.0f, {4, 5, 6}},
      {8, -1.0f, 0.0f, {5, 6, 7}},
      {11, -1.0f, 0.0f, {6, 7, 8, 9, 10}},
      {15, 1.0f, 0.0f, {0, 1, 2, 3, 4}},
      {1, -1.0f, 0.0f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.columns) + " columns, balls back at " + std::to_string(c.returnX));
    EXPECT_EQ(IronPropHandle::Columns(c.columns, c.returnX, c.centreX), c.expected);
  }
}

TEST_F(PropSceneTest, IronStandsOnTheFarSideForOneTurnAndOnlyBetweenTurns) {
  // The wood block takes column 5 of the row, so the iron has to work around an occupied cell.
  Play(Level(3, R"(, {"type": 20, "x": 5, "y": 0, "life": 9})"));
  // The balls come back left of the centre: the row guards the right, around the brick at 5.
  cannon().RecyclingPoint = eng::Vec2{zone().GetBrickPos(1, 0).x, cannon().Position().y};
  EXPECT_EQ(Press(Ids::Prop_Iron).state, EPropUseState::Finish);
  // The far side of a board of 7 is columns 4, 5 and 6; only the two free ones get iron, and the
  // use still costs a single prop.
  EXPECT_EQ(IronColumns(), (std::vector<int>{4, 6}));
  EXPECT_EQ(At(5, 0)->data.type, static_cast<int>(BrickType::WoodBlock));
  EXPECT_EQ(wallet().PropByID(Ids::Prop_Iron), 2);
  // The row is still standing, so the second press is refused and the stock stays at 2.
  EXPECT_EQ(Press(Ids::Prop_Iron).state, EPropUseState::RepeatUse);
  EXPECT_EQ(wallet().PropByID(Ids::Prop_Iron), 2);

  ASSERT_TRUE(Shoot(0));
  // One finished volley ends the effect: both the bricks and the in-use mark must be gone, or the
  // next use would be refused.
  EXPECT_TRUE(IronColumns().empty());
  EXPECT_FALSE(PropController::Using(Ids::Prop_Iron));

  // While the balls fly the cannon is busy: nothing happens and nothing is spent.
  AimGesture::Fire(engine(), cannon(), 0, kFrame);
  // Guards the next check: with an idle cannon the press would be a valid use.
  ASSERT_NE(cannon().State(), ECharacterState::None);
  EXPECT_EQ(PropUIItem::PressProp(Ids::Prop_Iron).state, EPropUseState::ContextError);
  EXPECT_EQ(wallet().PropByID(Ids::Prop_Iron), 2);
}

TEST_F(PropSceneTest, APropInEffectRefusesASecondUseAndKeepsTheStock) {
  Play(Level(3));
  // These props stay in effect after the press. Add ball is left out because it may be used again
  // in the same turn, which the next test covers.
  for (int id : {Ids::Prop_SuperAim, Ids::Prop_Rainbow, Ids::Prop_Iron}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Press(id).state, EPropUseState::Finish);
    EXPECT_TRUE(PropController::Using(id));
    EXPECT_EQ(Press(id).state, EPropUseState::RepeatUse);
    // Two presses but one use: the stock goes from 3 to 2 and no further.
    EXPECT_EQ(wallet().PropByID(id), 2);
  }
  EXPECT_EQ(GameBallSession::CurrentColor(), BrickColor::Rainbow);
  // The aim line follows 3 collisions while the super aim is in force, against 1 without it.
  EXPECT_EQ(cannon().LineCollisionCount, 3);
  // The rainbow volley is fired: the next turn may have one again.
  ASSERT_TRUE(Shoot(0));
  EXPECT_NE(GameBallSession::CurrentColor(), BrickColor::Rainbow);
  // The super aim and iron used above do not block this one: props are in effect independently of
  // each other.
  EXPECT_EQ(Press(Ids::Prop_Rainbow).state, EPropUseState::Finish);
}

TEST_F(PropSceneTest, AddBallUsedTwiceInATurnGivesBothBatchesForThatTurnOnly) {
  Play(Level(3));
  EXPECT_EQ(Press(Ids::Prop_AddBall).state, EPropUseState::Finish);
  EXPECT_EQ(Press(Ids::Prop_AddBall).state, EPropUseState::Finish);
  // Two batches of 5 on top of the level's 3 balls.
  EXPECT_EQ(cannon().ballCount, 13);
  EXPECT_EQ(wallet().PropByID(Ids::Prop_AddBall), 1);
  ASSERT_TRUE(Shoot(0));
  // Both batches are taken off together: 13 goes back to 3, not to 8.
  EXPECT_EQ(cannon().ballCount, 3);
  ASSERT_TRUE(Shoot(0));
  // A second volley shows that the bonus is not taken off twice.
  EXPECT_EQ(cannon().ballCount, 3);

  // Used and then a new game: the cannon's count starts afresh and nothing is taken off later.
  EXPECT_EQ(Press(Ids::Prop_AddBall).state, EPropUseState::Finish);
  // The bonus of 5 is still pending when the new level starts, so a leftover removal would show up
  // after the next shot as fewer than 4 balls.
  Play(Level(4));
  EXPECT_EQ(cannon().ballCount, 4);
  ASSERT_TRUE(Shoot(0));
  EXPECT_EQ(cannon().ballCount, 4);
}

TEST_F(PropSceneTest, BombLineClearsTheLowestRowThatHoldsBricks) {
  Play(Level(3, R"(, {"type": 1, "x": 2, "y": 2, "life": 40, "brickColor": "Red"},
                    {"type": 20, "x": 4, "y": 2, "life": 40},
                    {"type": 20, "x": 4, "y": 3, "life": 40})"));
  // Rows 0 and 1 hold nothing, so the lowest row with bricks is row 2, not the bottom of the
  // board.
  ASSERT_EQ(At(0, 0), nullptr);
  EXPECT_EQ(Press(Ids::Prop_BombLine).state, EPropUseState::Finish);
  // The bricks go over several frames, so the board is read only after the effect has had time to
  // play.
  Frames(60);
  // A red zombie and a wood block, each with 40 life, both go in one use, while the block one row
  // higher in the same column stays.
  EXPECT_EQ(At(2, 2), nullptr);
  EXPECT_EQ(At(4, 2), nullptr);
  EXPECT_NE(At(4, 3), nullptr);
  EXPECT_NE(At(0, 7), nullptr);
  EXPECT_EQ(wallet().PropByID(Ids::Prop_BombLine), 2);
}

TEST_F(PropSceneTest, AnEmptyStockBuysForAHundredCoinsAndNinetyNineIsNotEnough) {
  Play(Level(3, R"(, {"type": 20, "x": 4, "y": 2, "life": 40})"));
  // With false as the last argument this takes 3 from the stock, leaving none.
  wallet().ReducePropByID(Ids::Prop_BombLine, 3, false);
  PropUIItem* button = Button(Ids::Prop_BombLine);
  // The stock was changed directly in the wallet; binding the button again makes it choose its
  // view from the new count.
  button->InitData(Ids::Prop_BombLine);
  EXPECT_EQ(button->view(), PropUIItem::View::Buy);
  EXPECT_EQ(button->propCount->text, "100");
  EXPECT_TRUE(button->coinIco->gameObject()->activeSelf());
  EXPECT_EQ(button->button->settleSeconds, eng::Button::kPaidSettleSeconds);

  wallet().SetCoins(99);
  // One coin short: the tip is shown, and the coins, the stock and the board stay as they were.
  EXPECT_EQ(button->OnClick().outcome, Outcome::NoCoins);
  EXPECT_EQ(tips, (std::vector<std::string>{"Not enough coins"}));
  EXPECT_EQ(wallet().Coins(), 99);
  EXPECT_EQ(wallet().PropByID(Ids::Prop_BombLine), 0);
  EXPECT_NE(At(4, 2), nullptr);

  wallet().SetCoins(100);
  const PropUIItem::Press press = button->OnClick();
  // The outcome only says that the use was attempted; the state carries its result.
  EXPECT_EQ(press.outcome, Outcome::Tried);
  EXPECT_EQ(press.state, EPropUseState::Finish);
  EXPECT_EQ(wallet().Coins(), 0);
  // The bought prop is used at once, so the coins go from 100 to 0 while the stock stays at 0.
  EXPECT_EQ(wallet().PropByID(Ids::Prop_BombLine), 0);
  Frames(60);
  EXPECT_EQ(At(4, 2), nullptr);
  // Still the one tip from the refused purchase: a successful one adds none.
  EXPECT_EQ(tips.size(), 1u);
}

TEST_F(PropSceneTest, UsesThatCannotActSpendNothing) {
  Play(Level(3));
  wallet().ReducePropByID(Ids::Prop_AddBall, 3, false);
  // Goes to the controller directly, since a press with an empty stock would try to buy instead.
  EXPECT_EQ(PropController::UseProp(Ids::Prop_AddBall), EPropUseState::PropLack);
  EXPECT_EQ(PropController::UseProp(99), EPropUseState::NotHandler);

  // A table whose arguments are not whole numbers.
  auto table = std::make_shared<Table<PropModel>>(CsvHelper::ReadContent<PropModel>(
      "id,name,icoPath,des,unlockLevel,arg\n1,a,,,1,ten\n3,b,,,1,\n4,c,,,1,2.5\n5,d,,,1,x\n"));
  // Takes the place of the table bound in SetUp(). Its arguments are a word, nothing, a fraction
  // and a letter, one for each prop on the bar.
  Table<PropModel>::BindTable(table);
  // With true as the last argument the call adds: the stock goes from 0 back to 3, so a lack of
  // props cannot hide the argument error.
  wallet().ReducePropByID(Ids::Prop_AddBall, 3, true);
  for (int id : {1, 3, 4, 5}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(PropUIItem::PressProp(id).state, EPropUseState::ArgError);
    EXPECT_EQ(wallet().PropByID(id), 3);
  }
  // The refused uses left the cannon at its level's 3 balls and the plain aim line.
  EXPECT_EQ(cannon().ballCount, 3);
  EXPECT_EQ(cannon().LineCollisionCount, 1);
}

TEST_F(PropSceneTest, ALockedButtonTellsTheLevelThatOpensItAndSpendsNothing) {
  // The fixture opens every prop, which would hide the lock under test.
  PropUIItem::everyPropUnlocked = false;
  auto table = std::make_shared<Table<PropModel>>(CsvHelper::ReadContent<PropModel>(
      "id,name,icoPath,des,unlockLevel,arg\n1,aim,Icons/SuperAim,,1,10\n3,balls,Icons/AddBall,,20,5\n"));
  Table<PropModel>::BindTable(table);
  // One level short of the 20 in the table. This and the table are set before Play(), so the bar
  // starts out with them.
  LevelManager::currentMaxLevel = 19;
  Play(Level(3));
  PropUIItem* locked = Button(Ids::Prop_AddBall);
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->view(), PropUIItem::View::Locked);
  EXPECT_TRUE(locked->lockObject->activeSelf());
  EXPECT_EQ(locked->propCount->text, "");
  EXPECT_EQ(locked->OnClick().outcome, Outcome::Locked);
  EXPECT_EQ(tips, (std::vector<std::string>{"Reach level 20 to unlock"}));
  EXPECT_EQ(cannon().ballCount, 3);
  EXPECT_EQ(wallet().PropByID(Ids::Prop_AddBall), 3);
  // Two rows but iron: the other two buttons stay out of sight.
  EXPECT_FALSE(scene_.hud->bottom->propUiItems[2]->gameObject()->activeSelf());

  // Reaching the level itself is enough. InitData() makes the button look at the progress again.
  LevelManager::currentMaxLevel = 20;
  locked->InitData(Ids::Prop_AddBall);
  EXPECT_EQ(locked->view(), PropUIItem::View::Use);
  EXPECT_FALSE(locked->lockObject->activeSelf());
}

TEST_F(PropSceneTest, TheSuperAimCountsDownOnTheClockAcrossARestart) {
  Play(Level(3));
  PropUIItem* aim = Button(Ids::Prop_SuperAim);
  EXPECT_EQ(aim->OnClick().state, EPropUseState::Finish);
  // The shipped table gives the super aim 600 seconds, or ten minutes.
  EXPECT_EQ(SuperAimCountdown::EndTime(), now + 600);
  // The countdown text is refreshed by running a frame, so each change of `now` needs one before
  // the label is read.
  Frames(1);
  EXPECT_EQ(aim->propCount->text, "10:00");
  now += 1;
  Frames(1);
  EXPECT_EQ(aim->propCount->text, "09:59");

  // The game is closed and opened again 30 s later: the end time was saved, the line is forced again.
  ProgressFolder::Restart();
  now += 30;
  Play(Level(3));
  Frames(1);
  // 31 seconds have passed in all, 1 before the restart and 30 after it, and 600 - 31 = 569
  // seconds is 09:29.
  EXPECT_EQ(aim->propCount->text, "09:29");
  EXPECT_EQ(cannon().LineCollisionCount, 3);
  EXPECT_EQ(PropUIItem::PressProp(Ids::Prop_SuperAim).state, EPropUseState::RepeatUse);

  // Adds exactly the 569 seconds left, so `now` equals the end time; the effect is already over at
  // that moment.
  now += 9 * 60 + 29;
  Frames(1);
  // The label goes back to the stock, which is 2 after the one use and survived the restart.
  EXPECT_EQ(aim->propCount->text, "X 2");
  EXPECT_EQ(cannon().LineCollisionCount, 1);
  EXPECT_FALSE(PropController::Using(Ids::Prop_SuperAim));
  EXPECT_EQ(PropUIItem::PressProp(Ids::Prop_SuperAim).state, EPropUseState::Finish);
}
