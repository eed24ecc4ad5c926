// Shaped and armoured kinds on a real board: the two-stage ice, the sponge, the iron triangle with
// its hint, the iron box and the two deflectors.
#include "game/board/BrickRender.h"
#include "game/board/CommonBrickMouse.h"
#include "game/board/bricks/shaped/CrossRotationBrick.h"
#include "game/board/bricks/shaped/IceBrick.h"
#include "game/board/bricks/shaped/IronTriangleBrick.h"
#include "game/board/bricks/shaped/SpongeBrick.h"
#include "game/cannon/BallBase.h"
#include "tests/board/BoardFixture.h"

namespace {

// The game around the board, also recording dropped balls, hints and whether the cannon is ready.
struct ArmourGame : FakeGame {
  bool idle = true;
  bool guidePending = false;
  eng::Vec2 cannon{0, -3.6f};
  struct Drop {
    BallBase* ball;
    eng::Vec2 to;
    float power, duration;
  };
  std::vector<Drop> drops;
  std::vector<std::string> guides;  // "show 7", "close 7", "done 7"
  bool IsCharacterIdle() const override { return idle; }
  eng::Vec2 CannonPosition() const override { return cannon; }
  void DropBall(BallBase* ball, eng::Vec2 to, float power, float duration) override {
    drops.push_back({ball, to, power, duration});
  }
  bool NeedBrickGuide(int) const override { return guidePending; }
  void ShowBrickGuide(int t, const std::string&, eng::Vec3) override { guides.push_back("show " + std::to_string(t)); }
  void CloseBrickGuide(int t) override { guides.push_back("close " + std::to_string(t)); }
  void CompleteBrickGuide(int t) override {
    guides.push_back("done " + std::to_string(t));
    guidePending = false;
  }
};

BrickData Shaped(BrickType t, int x, int y, int life, TriangleType tri = TriangleType::BL) {
  return t == BrickType::IronTriangle ? TriangleEntry(t, x, y, life, tri) : Entry(t, x, y, life);
}

class ArmouredBrickTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    UseGame(armour);
    IronTriangleBrick::guiding = nullptr;
    IceBrick::guiding = nullptr;
    ball = eng::GameObject::Create("Ball")->AddComponent<BallBase>();
  }
  void TearDown() override {
    Reg::EventDispatcher().RemoveEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN, EventListener(this, 1, [](AppEvent&) {}));
    BoardTest::TearDown();
  }
  // The turn end as the game runs it: bricks hear it first, the board moves last (priority -100).
  void TurnEnd() {
    if (!turnListener) {
      Reg::EventDispatcher().AddEventListener(AppEventType::CHARACTER_BALLS_FALL_DOWN,
                                              EventListener(this, 1, [this](AppEvent&) { zone->MoveDown(false); }), -100);
      turnListener = true;
    }
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::CHARACTER_BALLS_FALL_DOWN);
    Settle();
  }
  // A hit by a ball standing at `at` and moving along dir.
  std::optional<InjureResult> HitBy(BrickBase* b, eng::Vec2 at, eng::Vec2 dir = {0, 1}, int damage = 1) {
    ball->transform()->SetPosition(eng::Vec3{at, 0});
    ball->SetCurrentDir(dir);
    return b->Injured({damage, ball});
  }

  ArmourGame armour;
  BallBase* ball = nullptr;
  bool turnListener = false;
};

TEST_F(ArmouredBrickTest, KindsKeepTheirFactionArmourAndMovement) {
  struct Case {
    BrickType type;
    BrickFactions faction;
    bool mustDie, jumpable, bounces;
  } cases[] = {
      {BrickType::IronBox, BrickFactions::Obstacle, false, false, true},
      {BrickType::IronTriangle, BrickFactions::Obstacle, false, false, true},
      {BrickType::DoubleIceBrick, BrickFactions::Brick, false, false, true},
      {BrickType::RotateBrick, BrickFactions::Prop, false, true, true},
      {BrickType::CrossRotatingBrick, BrickFactions::Prop, false, false, true},
      {BrickType::Sponge, BrickFactions::Obstacle, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    Start({Shaped(c.type, 2, 5, 4)});
    BrickBase* b = At(2, 5);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Factions(), c.faction);
    EXPECT_EQ(b->mustDie, c.mustDie);
    EXPECT_EQ(b->CanJump(), c.jumpable);
    EXPECT_EQ(b->_injureResult.has_value(), c.bounces);
    EXPECT_FALSE(b->InjureResultDefault());  // none lets a ball through
    EXPECT_EQ(b->LifeTextVisible(), c.type == BrickType::DoubleIceBrick);
    if (c.type != BrickType::DoubleIceBrick) {
      HitBy(b, zone->GetBrickPos(2, 4).xy(), {0, 1}, 3);
      EXPECT_EQ(b->life, 4);  // armour: nothing damages it
    }
    Turn();
    EXPECT_EQ(At(2, 5), b) << "moved";  // none of them moves (the ice only once uncovered)
  }
}

TEST_F(ArmouredBrickTest, IceLosesItsCoverOnlyToAnExactHitThenMoves) {
  Start({Shaped(BrickType::DoubleIceBrick, 1, 5, 3), Entry(BrickType::Normal, 6, 7, 9, BrickColor::Red)});
  auto* ice = dynamic_cast<IceBrick*>(At(1, 5));
  ASSERT_NE(ice, nullptr);
  int combos = 0;
  Reg::EventDispatcher().AddEventListener(AppEventType::CalculateCombo, EventListener(this, 2, [&](AppEvent&) { ++combos; }));
  game.balls[ball] = BrickColor::Green;  // colours do not matter to ice
  HitBy(ice, {0, 0});
  HitBy(ice, {0, 0});
  EXPECT_EQ(ice->life, 1);
  EXPECT_TRUE(ice->isHasCover);
  EXPECT_TRUE(ice->iceSprites[0]->enabled());
  Turn();
  EXPECT_EQ(At(1, 5), ice);  // covered: it stays
  HitBy(ice, {0, 0});  // 1 before the hit, 1 damage: the cover breaks
  EXPECT_FALSE(ice->isHasCover);
  EXPECT_EQ(ice->life, 3);
  EXPECT_EQ(ice->lifeText->text, "3");
  EXPECT_FALSE(ice->iceSprites[0]->enabled());
  EXPECT_EQ(ice->state, EState::Idle);
  Turn();
  EXPECT_EQ(At(1, 4), ice);  // uncovered: it moves like a brick
  for (int i = 0; i < 3; ++i) HitBy(ice, {0, 0});
  EXPECT_EQ(ice->state, EState::Die);
  EXPECT_EQ(At(1, 4), nullptr);
  EXPECT_EQ(combos, 0);
  Reg::EventDispatcher().RemoveEventListener(AppEventType::CalculateCombo, EventListener(this, 2, [](AppEvent&) {}));
}

TEST_F(ArmouredBrickTest, IceCoverBreaksOnlyWhenTheLifeEqualsTheDamage) {
  struct Case {
    int life, damage;
    bool dies, coverOn;
    int lifeAfter;
  } cases[] = {
      {1, 2, true, true, 0},    // overkill: 1 is not 2, the covered ice dies at once
      {2, 2, false, false, 2},  // exact: the cover breaks, life back to 2
      {5, 2, false, true, 3},   // not yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.life);
    Start({Shaped(BrickType::DoubleIceBrick, 3, 3, c.life)});
    auto* ice = dynamic_cast<IceBrick*>(At(3, 3));
    HitBy(ice, {0, 0}, {0, 1}, c.damage);
    EXPECT_EQ(ice->state == EState::Die, c.dies);
    EXPECT_EQ(ice->isHasCover, c.coverOn);
    EXPECT_EQ(ice->life, c.lifeAfter);
  }
}

TEST_F(ArmouredBrickTest, ASnapshotBringsTheIceCoverBack) {
  Start({Shaped(BrickType::DoubleIceBrick, 2, 4, 2), Shaped(BrickType::DoubleIceBrick, 4, 4, 1),
         Entry(BrickType::Normal, 6, 7, 9)});
  auto snap = zone->Snapshot();
  auto* a = dynamic_cast<IceBrick*>(At(2, 4));
  HitBy(a, {0, 0}, {0, 1}, 2);  // cover gone
  HitBy(At(4, 4), {0, 0}, {0, 1}, 1);  // cover gone, then
  HitBy(At(4, 4), {0, 0}, {0, 1}, 1);  // dead
  ASSERT_FALSE(a->isHasCover);
  ASSERT_EQ(At(4, 4), nullptr);
  Settle();
  zone->ReturnMemento(*snap);
  EXPECT_TRUE(a->isHasCover);
  EXPECT_EQ(a->life, 2);
  EXPECT_TRUE(a->iceSprites[0]->enabled());
  auto* b = dynamic_cast<IceBrick*>(At(4, 4));  // made again from the snapshot
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->isHasCover);
  EXPECT_EQ(b->life, 1);
  EXPECT_EQ(b->orginLife, 1);
  // A snapshot of uncovered ice keeps it uncovered, with the life it had.
  HitBy(b, {0, 0}, {0, 1}, 1);
  HitBy(b, {0, 0}, {0, 1}, 1);  // b dead again
  HitBy(a, {0, 0}, {0, 1}, 2);
  HitBy(a, {0, 0}, {0, 1}, 1);  // a uncovered, life 1
  auto later = zone->Snapshot();
  a->ReturnMemento(*snap->BrickDatas[4][2]);
  zone->ReturnMemento(*later);
  EXPECT_FALSE(a->isHasCover);
  EXPECT_EQ(a->life, 1);
  EXPECT_EQ(a->orginLife, 2);
}

TEST_F(ArmouredBrickTest, SpongeSwallowsBallsAndDropsThemBesideItsColumn) {
  Start({Shaped(BrickType::Sponge, 3, 4, 1), Entry(BrickType::Normal, 6, 7, 9)});
  BrickBase* sponge = At(3, 4);
  const eng::Vec2 s = zone->GetBrickPos(3, 4).xy();
  const float h = zone->CellSize() / 2;
  struct Case {
    const char* name;
    eng::Vec2 at, dir;
    float x, power;
  } cases[] = {
      {"from above, moving left", {s.x + 0.1f, s.y + h + 0.05f}, {-0.6f, -0.8f}, s.x - 0.8f, 2},
      {"from above, moving right", {s.x - 0.1f, s.y + h + 0.05f}, {0.6f, -0.8f}, s.x + 0.8f, 2},
      {"from below, right of centre", {s.x + 0.05f, s.y - h - 0.05f}, {-0.3f, 0.9f}, s.x + 0.8f, 1},
      {"from below, left of centre", {s.x - 0.05f, s.y - h - 0.05f}, {0.3f, 0.9f}, s.x - 0.8f, 1},
      {"from the left side", {s.x - h - 0.05f, s.y}, {1, 0}, s.x - 0.8f, 2},
      {"from the right side", {s.x + h + 0.05f, s.y + 0.1f}, {-1, 0}, s.x + 0.8f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    armour.drops.clear();
    HitBy(sponge, c.at, c.dir);
    ASSERT_EQ(armour.drops.size(), 1u);
    EXPECT_EQ(armour.drops[0].ball, ball);
    EXPECT_NEAR(armour.drops[0].to.x, c.x, 1e-5);
    EXPECT_FLOAT_EQ(armour.drops[0].to.y, armour.cannon.y);
    EXPECT_EQ(armour.drops[0].power, c.power);
    EXPECT_FLOAT_EQ(armour.drops[0].duration, 0.5f);
  }
  EXPECT_EQ(sponge->life, 1);
  armour.drops.clear();
  sponge->Injured({5, nullptr});  // an effect without a ball: nothing to swallow, no damage
  EXPECT_TRUE(armour.drops.empty());
  EXPECT_EQ(sponge->life, 1);
}

TEST_F(ArmouredBrickTest, BricksNothingCanDamageNeverHoldBackTheClear) {
  // The sponge must be cleared by rule, yet nothing can clear it: the zombie's death clears the board.
  Start({Shaped(BrickType::Sponge, 1, 3, 1), Shaped(BrickType::RotateBrick, 2, 3, 1),
         Shaped(BrickType::IronBox, 4, 3, 1), Entry(BrickType::Normal, 5, 5, 1)});
  EXPECT_FALSE(zone->CheckZoneClear());
  At(5, 5)->Injured({1, nullptr});
  EXPECT_TRUE(zone->CheckZoneClear());
  EXPECT_EQ(armour.ends, std::vector<bool>{true});
  // Ice is not among those to be cleared.
  Start({Shaped(BrickType::DoubleIceBrick, 1, 3, 4)});
  EXPECT_TRUE(zone->CheckZoneClear());
}

TEST_F(ArmouredBrickTest, IronTriangleLastsUntilTheFirstTurnEndAfterItWasMade) {
  // One at the start, one arriving with the row of the first turn end (it takes the pooled object of
  // the first), one more with the next.
  Start({Shaped(BrickType::IronTriangle, 2, 3, 1), Shaped(BrickType::IronTriangle, 4, 8, 1),
         Shaped(BrickType::IronTriangle, 0, 9, 1), Entry(BrickType::Normal, 6, 1, 50)});
  BrickBase* first = At(2, 3);
  ASSERT_NE(first, nullptr);
  TurnEnd();
  EXPECT_EQ(At(2, 3), nullptr);
  BrickBase* second = At(4, 7);
  ASSERT_NE(second, nullptr) << "the arriving triangle heard the turn end it came with";
  EXPECT_EQ(second, first);  // the same object, back from the pool
  EXPECT_EQ(second->state, EState::Idle);
  TurnEnd();
  EXPECT_EQ(At(4, 7), nullptr);
  EXPECT_NE(At(0, 7), nullptr);  // the third came with it and lives on
  EXPECT_EQ(game.scoreCalls + armour.scoreCalls, 2);
}

TEST_F(ArmouredBrickTest, IronTriangleTurnsAQuarterOnATapWhileTheCannonIsReady) {
  Start({Shaped(BrickType::IronTriangle, 2, 3, 1, TriangleType::BR), Entry(BrickType::Normal, 6, 6, 9)});
  auto* tri = dynamic_cast<IronTriangleBrick*>(At(2, 3));
  ASSERT_NE(tri, nullptr);
  ASSERT_NE(tri->commonBrickMouse, nullptr);
  auto* touch = tri->commonBrickMouse->GetComponent<eng::Collider2D>();
  ASSERT_NE(touch, nullptr);
  EXPECT_TRUE(touch->isTrigger());  // balls and the aiming line never meet the touch area
  int rotates = 0;
  Reg::EventDispatcher().AddEventListener(AppEventType::TRIANGLE_ROTATE, EventListener(this, 3, [&](AppEvent&) { ++rotates; }));
  IInputOnMouse& mouse = *tri->commonBrickMouse;
  EXPECT_FALSE(mouse.OnMouse(true));  // taken: no aiming
  EXPECT_TRUE(mouse.OnMouse(std::nullopt));
  EXPECT_FALSE(mouse.OnMouse(false));
  EXPECT_EQ(tri->triangleTileInfo, TriangleType::BL);  // BR turns on to BL
  EXPECT_FLOAT_EQ(tri->transform()->localRotation(), 0.f);
  auto* stored = dynamic_cast<TriangleTileInfo*>(tri->data.interfaceEntity.get());
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->triangleType, TriangleType::BL);  // kept in the entry (snapshots carry it)
  EXPECT_EQ(rotates, 1);
  // Balls out: the touch is not taken and nothing turns.
  armour.idle = false;
  EXPECT_TRUE(mouse.OnMouse(true));
  EXPECT_TRUE(mouse.OnMouse(false));
  EXPECT_EQ(tri->triangleTileInfo, TriangleType::BL);
  EXPECT_EQ(rotates, 1);
  // Balls hitting it do nothing to it.
  tri->Injured({4, ball});
  EXPECT_EQ(tri->state, EState::Idle);
  Reg::EventDispatcher().RemoveEventListener(AppEventType::TRIANGLE_ROTATE, EventListener(this, 3, [](AppEvent&) {}));
}

TEST_F(ArmouredBrickTest, TheTurnHintNeverStaysOnATriangleThatIsGone) {
  armour.guidePending = true;
  Start({Shaped(BrickType::IronTriangle, 2, 3, 1), Shaped(BrickType::IronTriangle, 4, 3, 1),
         Shaped(BrickType::IronTriangle, 1, 8, 1), Entry(BrickType::Normal, 6, 1, 50)});
  auto* first = dynamic_cast<IronTriangleBrick*>(At(2, 3));
  EXPECT_EQ(IronTriangleBrick::guiding, first->transform());  // one taught at a time
  EXPECT_TRUE(first->guideRenderer->activeSelf());
  EXPECT_FALSE(dynamic_cast<IronTriangleBrick*>(At(4, 3))->guideRenderer->activeSelf());
  Settle(2.1f);
  EXPECT_EQ(armour.guides, std::vector<std::string>{"show 7"});
  TurnEnd();  // both die untapped: the hint is handed back and the arriving one takes it
  auto* next = dynamic_cast<IronTriangleBrick*>(At(1, 7));
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(IronTriangleBrick::guiding, next->transform());
  EXPECT_EQ(armour.guides[1], "close 7");
  next->commonBrickMouse->OnMouse(true);
  next->commonBrickMouse->OnMouse(false);
  EXPECT_EQ(IronTriangleBrick::guiding, nullptr);
  EXPECT_FALSE(next->guideRenderer->activeSelf());
  EXPECT_EQ(armour.guides.back(), "close 7");
  EXPECT_NE(std::find(armour.guides.begin(), armour.guides.end(), "done 7"), armour.guides.end());
  // A board reset takes the hint back too.
  armour.guidePending = true;
  Start({Shaped(BrickType::IronTriangle, 2, 3, 1)});
  ASSERT_NE(IronTriangleBrick::guiding, nullptr);
  zone->ResetBoard(false);
  EXPECT_EQ(IronTriangleBrick::guiding, nullptr);
}

TEST_F(ArmouredBrickTest, IronBoxRemovedDirectlyLeavesAtOnceWithoutScore) {
  Start({Shaped(BrickType::IronBox, 1, 2, 1), Entry(BrickType::Normal, 6, 6, 9)});
  BrickBase* box = At(1, 2);
  box->OnDie();
  box->OnDie();
  EXPECT_EQ(At(1, 2), nullptr);
  EXPECT_FALSE(box->gameObject()->activeSelf());  // no shake: back in the pool at once
  EXPECT_EQ(BrickPool::PooledCount("IronBox"), 1u);
  EXPECT_EQ(armour.scoreCalls, 0);
}

TEST_F(ArmouredBrickTest, CrossDeflectsWithBothBarsAndTurnsBackToItsShape) {
  Start({Shaped(BrickType::CrossRotatingBrick, 3, 4, 1), Entry(BrickType::Normal, 6, 6, 9)});
  BrickBase* cross = At(3, 4);
  eng::Vec2 c = zone->GetBrickPos(3, 4).xy();
  float cell = zone->CellSize();
  // The upright bar and the level bar both answer for the brick; the corners between them are open.
  for (eng::Vec2 p : {eng::Vec2{c.x, c.y + 0.4f * cell}, eng::Vec2{c.x + 0.4f * cell, c.y}}) {
    auto hits = eng::Physics2D::OverlapPointAll(p);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(BallBase::InjuredOf(hits[0]->gameObject()), cross);
  }
  EXPECT_TRUE(eng::Physics2D::OverlapPointAll({c.x + 0.35f * cell, c.y + 0.35f * cell}).empty());
  eng::Transform* drawn = cross->bodyShape->transform();
  HitBy(cross, {c.x, c.y - cell});
  Settle(0.5f);
  EXPECT_NEAR(std::fmod(drawn->localRotation(), 90.f), 0.f, 1e-3);
  EXPECT_NEAR(drawn->localRotation(), -90.f, 1e-3);
  cross->OnDie();
  EXPECT_TRUE(eng::Physics2D::OverlapPointAll({c.x + 0.4f * cell, c.y}).empty());
}

TEST_F(ArmouredBrickTest, AFallingBrickJumpsOverTheRoundDeflectorAndTheSponge) {
  for (BrickType under : {BrickType::RotateBrick, BrickType::Sponge}) {
    SCOPED_TRACE(EnumName(under));
    Start({Shaped(under, 2, 3, 1), Entry(BrickType::Normal, 2, 4, 9)});
    BrickBase* z = At(2, 4);
    Turn();
    EXPECT_EQ(At(2, 2), z);
    EXPECT_NE(At(2, 3), nullptr);
  }
}

TEST_F(ArmouredBrickTest, ADroppedBallLandsOnceAndNeverAfterANewFlight) {
  int landed = 0;
  ball->transform()->SetPosition({0, 0, 0});
  ball->DropTo({1, -3}, 2, 0.5f, [&](BallBase*) { ++landed; });
  EXPECT_TRUE(ball->Dropping());
  EXPECT_FALSE(ball->Target().has_value());  // out of flight: a resume cannot send it on
  Settle(0.6f);
  EXPECT_EQ(landed, 1);
  EXPECT_NEAR(ball->transform()->position().x, 1, 1e-4);
  EXPECT_NEAR(ball->transform()->position().y, -3, 1e-4);
  // Paused game: the jump holds; resumed, it lands where it was going.
  ball->DropTo({1, -2}, 2, 0.5f, [&](BallBase*) { ++landed; });
  Settle(0.1f);
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::PAUSE_GAME);
  Settle(1.0f);
  EXPECT_EQ(landed, 1);
  EXPECT_TRUE(ball->Dropping());
  EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::RESUME_GAME);
  EXPECT_FALSE(ball->Target().has_value());  // resuming does not send it flying
  Settle(0.6f);
  EXPECT_EQ(landed, 2);
  EXPECT_NEAR(ball->transform()->position().y, -2, 1e-4);
  // Recalled while it drops: the jump ends and its landing never comes.
  ball->DropTo({-1, -3}, 2, 0.5f, [&](BallBase*) { ++landed; });
  Settle(0.1f);
  ball->MoveToRecyclingPoint({0, -3}, nullptr);
  EXPECT_FALSE(ball->Dropping());
  ball->Stop();
  Settle(0.6f);
  EXPECT_EQ(landed, 2);
}

}  // namespace
