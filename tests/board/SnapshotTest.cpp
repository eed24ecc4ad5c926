/*
 * Takes a snapshot of the board, damages or kills bricks, hands the snapshot back and checks that
 * the board matches the moment it was taken. Snapshot and ReturnMemento are called on the zone,
 * and the tests compare life, colour, timed states and goal progress on either side. A living
 * brick is restored in place, while a destroyed one has to be looked up again by its cell. The
 * last test instead checks how a triangle turns, since the first relies on that rotation coming
 * back.
 */
#include "game/board/FreezeAction.h"
#include "game/board/bricks/shaped/TriangleBrick.h"
#include "game/board/level/NormalZombieTileInfo.h"
#include "tests/board/BoardFixture.h"

namespace {

using SnapshotTest = BoardTest;

BrickData Triangle(int x, int y, int life, TriangleType t, BrickColor c) {
  return TriangleEntry(BrickType::Triangle, x, y, life, t, c);
}

TEST_F(SnapshotTest, ADestroyedBrickComesBackWithItsColourExtensionAndLife) {
  auto level = Start({Triangle(2, 3, 6, TriangleType::TR, BrickColor::Blue), Entry(BrickType::Normal, 4, 4, 8, BrickColor::Red)});
  level->levelGoals = {Goal{BrickType::Normal, 1, 0}};
  // Hurt before the snapshot, so the life to restore is 8 - 3 = 5. A brick rebuilt from its level
  // entry alone would come back with 8.
  At(4, 4)->Injured({3, nullptr});
  auto snap = zone->Snapshot();
  At(2, 3)->OnDie();
  At(4, 4)->OnDie();
  EXPECT_EQ(level->levelGoals[0].targetProgress, 1);
  // Lets the deaths play out, so the bricks must be put back after they have left the board and
  // not merely stopped while dying.
  Settle(0.3f);
  zone->ReturnMemento(*snap);
  auto* tri = dynamic_cast<TriangleBrick*>(At(2, 3));
  ASSERT_NE(tri, nullptr);
  EXPECT_EQ(tri->life, 6);
  EXPECT_EQ(tri->Color(), BrickColor::Blue);
  EXPECT_EQ(tri->triangleTileInfo, TriangleType::TR);
  EXPECT_FLOAT_EQ(tri->transform()->localRotation(), -180.f);
  BrickBase* z = At(4, 4);
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(z->life, 5);
  EXPECT_EQ(z->Color(), BrickColor::Red);
  // Its goal is open again, so killing it again counts once.
  EXPECT_EQ(level->levelGoals[0].targetProgress, 0);
}

TEST_F(SnapshotTest, ALivingBrickTakesBackItsLifeAndState) {
  Start({Entry(BrickType::WoodBlock, 1, 1, 9)});
  BrickBase* b = At(1, 1);
  auto snap = zone->Snapshot();
  b->Injured({4, nullptr});
  // Set directly, with no action behind it, so the return has to restore the state field itself.
  b->state = EState::Freeze;
  zone->ReturnMemento(*snap);
  EXPECT_EQ(At(1, 1), b);
  EXPECT_EQ(b->life, 9);
  EXPECT_EQ(b->lifeText->text, "9");
  EXPECT_EQ(b->state, EState::Idle);
}

// The kinds that keep state of their own in a snapshot keep what every brick keeps too: the life the
// snapshot saw (the same object is put back) and its timed states.
TEST_F(SnapshotTest, KindsWithTheirOwnSnapshotComeBackInTheSameLifeWithTheirTimedStates) {
  BrickData miner = Entry(BrickType::Normal, 2, 3, 6, BrickColor::Green);
  auto zombie = std::make_unique<NormalZombieTileInfo>();
  zombie->InitActionByType(ZombieActionType::Burrow);
  // The action record makes this plain zombie entry a miner, so it must be attached before the
  // entry is moved into the table.
  miner.interfaceEntity = std::move(zombie);
  struct Case {
    const char* kind;
    BrickData entry;
  } cases[] = {{"covered ice", Entry(BrickType::DoubleIceBrick, 2, 3, 6)},
               {"burrowing monster", Entry(BrickType::MinersMonster, 2, 3, 6)},
               {"miner", std::move(miner)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Start({c.entry, Entry(BrickType::Normal, 5, 5, 50)});
    BrickBase* b = At(2, 3);
    ASSERT_NE(b, nullptr);
    // Frozen before the snapshot and cleared after it, so the action and its two turns can only
    // come from the snapshot.
    b->AppendStateAction(std::make_unique<FreezeAction>(b, 2));
    auto snap = zone->Snapshot();
    b->Injured({2, nullptr});
    b->ClearAllAction();
    zone->ReturnMemento(*snap);
    EXPECT_EQ(At(2, 3), b);
    EXPECT_EQ(b->life, 6);
    ASSERT_EQ(b->stateActions.size(), 1u);
    EXPECT_NE(dynamic_cast<FreezeAction*>(b->stateActions[0].get()), nullptr);
    EXPECT_EQ(b->stateActions[0]->lifeTime, 2);

    // Killed in the shot and still dying, it stops dying at once: its death belongs to the shot undone.
    snap = zone->Snapshot();
    b->OnDie();
    // Short enough to catch the brick in the middle of dying; the assertion below stops the test
    // if the death has already finished.
    Settle(0.05f);
    ASSERT_EQ(b->state, EState::Die);
    zone->ReturnMemento(*snap);
    // Two outcomes are accepted for the old object: it went back to the pool, or it left the dying
    // state. Either way the cell must hold a brick with life 6.
    EXPECT_TRUE(b->inPool || b->state != EState::Die);
    ASSERT_NE(At(2, 3), nullptr);
    EXPECT_EQ(At(2, 3)->life, 6);
  }
}

TEST_F(SnapshotTest, ABigBrickIsSnapshotOnceAndComesBackOnce) {
  BrickData big = Entry(BrickType::Big1, 1, 2, 7);
  big.sizeX = 2;
  big.sizeY = 2;
  Start({big});
  auto snap = zone->Snapshot();
  int count = 0;
  for (auto& row : snap->BrickDatas)
    for (auto& m : row) count += m != nullptr;
  // The brick covers four cells, (1, 2) to (2, 3), but may fill one slot of the snapshot; a record
  // per cell would bring it back four times.
  EXPECT_EQ(count, 1);
  At(1, 2)->OnDie();
  Settle(0.3f);
  zone->ReturnMemento(*snap);
  EXPECT_EQ(zone->AllBricks().size(), 1u);
  // Two opposite corners give the same pointer, so the restored brick holds its whole area again.
  EXPECT_EQ(At(2, 3), At(1, 2));
}

TEST_F(SnapshotTest, TriangleTurnsItsRootAndKeepsTheNumberUpright) {
  struct Case {
    TriangleType t;
    float root;
    eng::Vec2 text;
  } cases[] = {{TriangleType::BL, 0, {-0.2f, -0.05f}},
               {TriangleType::TL, -90, {-0.2f, -0.2f}},
               {TriangleType::TR, -180, {-0.2f, -0.2f}},
               {TriangleType::BR, -270, {-0.1f, -0.2f}}};
  for (auto c : cases) {
    Start({Triangle(0, 0, 1, c.t, BrickColor::None)});
    auto* tri = static_cast<TriangleBrick*>(At(0, 0));
    EXPECT_FLOAT_EQ(tri->transform()->localRotation(), c.root);
    // This is the world rotation: the text must turn against its root, by +90 under a root at -90,
    // to stay at 0.
    EXPECT_FLOAT_EQ(tri->lifeText->transform()->rotation(), 0.f);
    EXPECT_EQ(tri->lifeText->transform()->localPosition().xy(), c.text);
    ASSERT_NE(tri->GetComponent<eng::PolygonCollider2D>(), nullptr);
  }
  // The loop's last case left a BR triangle on the board, and the step after BR must wrap round to
  // BL.
  auto* tri = static_cast<TriangleBrick*>(At(0, 0));
  EXPECT_EQ(tri->SetRotateToNext(TriangleType::BR, 0), TriangleType::BL);
}

}  // namespace
