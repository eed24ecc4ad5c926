/*
 * Checks the timed states that hold a brick in place, the draw order and the goal counter. Actions
 * are appended to a brick directly; UpdateBricks then counts their turns down without a step,
 * while Turn tries to move the board. Mixing the two calls lets a test tell a held brick from one
 * whose state has run out.
 */
#include "game/board/BrickRender.h"
#include "game/board/FreezeAction.h"
#include "game/board/LevelGoalTracker.h"
#include "game/board/SleepAction.h"
#include "tests/board/BoardFixture.h"

namespace {

using StateActionTest = BoardTest;

TEST_F(StateActionTest, FreezingTwiceRefreshesTheTurnsAndShowsOneIceCover) {
  Start({Entry(BrickType::WoodBlock, 2, 4, 3)});
  BrickBase* b = At(2, 4);
  b->AppendStateAction(std::make_unique<FreezeAction>(b, 2));
  // A reference, so the later size checks see the live list after the cover is added and removed.
  auto& groups = b->brickRender->sortingGroupList;
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->name(), "IceEffect");  // under the number
  b->AutoSetSortLayer();
  auto* text = b->lifeText;
  // The ice cover takes a place below the number and pushes it to +2; without a cover the number
  // sits at +1.
  EXPECT_EQ(text->sortingOrder, b->brickRender->sortLayer + 2);
  zone->UpdateBricks();  // 1 turn left
  // One turn was left, and the second freeze sets it back to 2 instead of adding up to 3 or
  // stacking another action.
  b->AppendStateAction(std::make_unique<FreezeAction>(b, 2));
  EXPECT_EQ(b->stateActions.size(), 1u);
  EXPECT_EQ(b->stateActions[0]->lifeTime, 2);
  EXPECT_EQ(groups.size(), 2u);
  Turn();
  EXPECT_EQ(b->posY, 4);  // frozen: no step
  zone->UpdateBricks();
  zone->UpdateBricks();
  EXPECT_EQ(b->state, EState::Idle);
  EXPECT_EQ(groups.size(), 1u);
  // The brick is already idle and its cover gone, but the list is checked after one more update,
  // so an idle state doesn't promise an empty list.
  zone->UpdateBricks();
  EXPECT_TRUE(b->stateActions.empty());
  Turn();
  EXPECT_EQ(b->posY, 3);
}

TEST_F(StateActionTest, ASleptBrickSkipsOneMove) {
  Start({Entry(BrickType::WoodBlock, 2, 4, 3)});
  BrickBase* b = At(2, 4);
  b->AppendStateAction(std::make_unique<SleepAction>(b, 1));
  Turn();
  EXPECT_EQ(b->posY, 4);
  zone->UpdateBricks();
  EXPECT_EQ(b->state, EState::Idle);
  Turn();
  EXPECT_EQ(b->posY, 3);
}

TEST_F(StateActionTest, DrawOrderBandsByRowAndGroupsAbove) {
  Start({Entry(BrickType::WoodBlock, 0, 0, 3), Entry(BrickType::WoodBlock, 0, 5, 3)});
  BrickBase* low = At(0, 0);
  BrickBase* high = At(0, 5);
  // The bands are 7 wide and grow downwards: row 0 gives 7 * (8 - 0) = 56 and row 5 gives 7 * (8 -
  // 5) = 21. The number of the low brick, at 57, stays below the next band at 63.
  EXPECT_EQ(low->brickRender->sortLayer, 7 * 8);
  EXPECT_EQ(high->brickRender->sortLayer, 7 * 3);
  EXPECT_EQ(low->lifeText->sortingOrder, 7 * 8 + 1);
}

TEST_F(StateActionTest, GoalProgressStaysWithinTheTarget) {
  auto level = Start({Entry(BrickType::Normal, 0, 0, 1, BrickColor::Green), Entry(BrickType::Normal, 1, 0, 1, BrickColor::Green),
                      Entry(BrickType::Normal, 2, 0, 1, BrickColor::Green), Entry(BrickType::WoodBlock, 3, 0, 1)});
  level->levelGoals = {Goal{BrickType::Normal, 2, 0}, Goal{BrickType::Ghost, 1, 0}};
  auto summon = [] { EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GoalCollection, GoalCollectionInfo{BrickType::Normal, -1}); };
  summon();
  // A summoned zombie takes progress below zero, so reaching the target of 2 now needs three
  // kills: -1, 0, 1, 2.
  EXPECT_EQ(level->levelGoals[0].targetProgress, -1);  // one more to kill
  At(0, 0)->OnDie();
  At(1, 0)->OnDie();
  At(3, 0)->OnDie();  // no goal kind
  EXPECT_EQ(level->levelGoals[0].targetProgress, 1);
  At(2, 0)->OnDie();
  // One more than the target, sent as an event because no zombie is left to kill.
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GoalCollection, GoalCollectionInfo{BrickType::Normal, 1});
  EXPECT_EQ(level->levelGoals[0].targetProgress, 2);  // kept at the target
  EXPECT_EQ(level->levelGoals[1].targetProgress, 0);
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GoalCollection);  // no payload: ignored
  EXPECT_EQ(level->levelGoals[0].targetProgress, 2);
}

}  // namespace
