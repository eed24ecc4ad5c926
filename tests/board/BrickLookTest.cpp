#include "game/board/BrickAnim.h"
#include "game/framework/effects/BrickDieEffect.h"
#include "game/framework/effects/BrickInjureEffect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextRenderer.h"
#include "game/board/BrickRender.h"
#include "game/board/bricks/zombies/ZombieBrick.h"
#include "tests/board/BoardFixture.h"

namespace {

using BrickLookTest = BoardTest;

TEST_F(BrickLookTest, KindsDrawTheirColoursAndShapes) {
  Start({Entry(BrickType::Normal, 0, 0, 3, BrickColor::Green), Entry(BrickType::WoodBlock, 1, 0, 3),
         Entry(BrickType::Iron, 2, 0, 3), Entry(BrickType::Nail, 3, 0, 3, BrickColor::Purple)});
  Settle();
  auto body = [&](int x) { return At(x, 0) ? zone->GetBrick(x, 0)->bodyShape : nullptr; };
  EXPECT_EQ(body(0)->color, Palette::Green);
  EXPECT_EQ(body(1)->color, Palette::Wood);
  EXPECT_EQ(body(2)->color, Palette::Iron);
  EXPECT_EQ(body(3)->color, Palette::Purple);
  EXPECT_EQ(body(0)->shape, eng::SpriteShape::RoundedRect);
  EXPECT_FLOAT_EQ(body(0)->size.x, 0.92f);
  EXPECT_FLOAT_EQ(body(0)->cornerRadius, 0.18f);
  // Iron: four rivets; wood: two grain lines; zombie: eyes, pupils, mouth.
  EXPECT_EQ(zone->GetBrick(2, 0)->Body()->GetComponentsInChildren<eng::SpriteRenderer>().size(), 5u);
  EXPECT_EQ(zone->GetBrick(1, 0)->Body()->GetComponentsInChildren<eng::SpriteRenderer>().size(), 3u);
  EXPECT_EQ(zone->GetBrick(0, 0)->Body()->GetComponentsInChildren<eng::SpriteRenderer>().size(), 6u);
  auto* text = zone->GetBrick(0, 0)->lifeText;
  EXPECT_TRUE(text->bold);
  EXPECT_TRUE(text->outline);
  EXPECT_LT(text->transform()->localPosition().y, 0);  // a zombie's number sits on its lower half
}

TEST_F(BrickLookTest, NewBricksFadeInAndHitsFlashWhite) {
  Start({Entry(BrickType::WoodBlock, 1, 1, 5)});
  BrickBase* b = At(1, 1);
  engine.RunFrames(15);  // 0.25 s
  EXPECT_NEAR(b->bodyShape->color.a, 0.5f, 0.06f);
  Settle(0.3f);
  EXPECT_FLOAT_EQ(b->bodyShape->color.a, 1.0f);
  b->Injured({1, nullptr});
  engine.RunFrames(1);                      // the flash shows from the frame of the hit
  EXPECT_GT(b->bodyShape->color.b, 0.8f);  // nearly white
  engine.RunFrames(4);                      // 83 ms in all
  EXPECT_EQ(b->bodyShape->color, Palette::Wood);
}

TEST_F(BrickLookTest, ZombieBreathesAndGlances) {
  Start({Entry(BrickType::Normal, 1, 1, 5, BrickColor::Blue)});
  auto* z = static_cast<ZombieBrick*>(At(1, 1));
  ASSERT_NE(z->anim->face, nullptr);
  float lo = 2, hi = 0;
  for (int i = 0; i < 180; ++i) {
    engine.RunFrames(1);
    float s = z->anim->face->localScale().y;
    lo = std::min(lo, s);
    hi = std::max(hi, s);
  }
  EXPECT_NEAR(hi, 1.03f, 0.005f);
  EXPECT_NEAR(lo, 0.97f, 0.005f);
  EXPECT_TRUE(engine.NeedsFrame()) << "a breathing face never lets the window sleep";
  z->anim->OnEnterIdle(1.0f);
  engine.RunFrames(1);
  float right = z->pupils[0]->offset.x;
  z->anim->OnEnterIdle(0.0f);
  engine.RunFrames(1);
  EXPECT_GT(right, z->pupils[0]->offset.x);
}

// The window sleeps only when nothing moves: a board of faceless bricks rests once it has faded in
// (a hit asks for frames while its flash fades), a zombie's breathing face never rests.
TEST_F(BrickLookTest, OnlyBreathingFacesAndFadingHitsKeepTheFramesComing) {
  Start({Entry(BrickType::WoodBlock, 1, 1, 5), Entry(BrickType::Iron, 2, 1, 5)});
  Settle();
  EXPECT_FALSE(engine.NeedsFrame());
  At(1, 1)->Injured({1, nullptr});
  EXPECT_TRUE(engine.NeedsFrame());
  Settle(0.5f);
  EXPECT_FALSE(engine.NeedsFrame());
}

// Every death bursts 8 to 12 squares and floats its points; a kind with its own death effect (wood,
// iron) shows that one instead of the plain burst, never both.
TEST_F(BrickLookTest, DeathBurstsAndFloatsItsPoints) {
  struct Case {
    BrickType type;
    const char* effect;
    int accents;
  };
  const Case cases[] = {{BrickType::Normal, "BrickDieEffect", 0},
                        {BrickType::WoodBlock, "WoodBrickDieEffect", 3},
                        {BrickType::Iron, "IronDieEffect", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    Start({Entry(c.type, 1, 1, 1, BrickColor::Red), Entry(BrickType::Normal, 3, 3, 1, BrickColor::Red)});
    BrickBase* dying = At(1, 1);
    dying->SetDieStatus();  // the death sequence itself: iron takes no damage
    dying->ApplyDieUI();
    Settle(0.3f);
    std::vector<BrickDieEffect*> shown;
    for (eng::GameObject* go : engine.scene().Roots())
      if (auto* e = go->GetComponent<BrickDieEffect>(); e && go->activeSelf()) shown.push_back(e);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->gameObject()->name(), c.effect);
    const int squares = static_cast<int>(shown[0]->particle->particles().size()) - c.accents;
    EXPECT_GE(squares, 8);
    EXPECT_LE(squares, 12);
    std::string points(1, '+');
    points.append(std::to_string(10 * game.scoreCalls));
    EXPECT_EQ(shown[0]->text->text, points);
    EXPECT_GT(shown[0]->text->transform()->localPosition().y, 0.3f) << "the points float up";
    Settle(0.7f);
    EXPECT_FALSE(shown[0]->gameObject()->activeSelf()) << "back in its pool";
  }
}

// A hit sparkles where the ball touched (at the brick without a ball) and the sparkle goes again.
TEST_F(BrickLookTest, HitsSparkle) {
  Start({Entry(BrickType::WoodBlock, 1, 1, 5), Entry(BrickType::Normal, 3, 3, 5, BrickColor::Green)});
  DamageInfo hit{1, nullptr};
  hit.hitPoint = eng::Vec2{0.25f, 0.5f};
  At(1, 1)->Injured(hit);
  At(3, 3)->Injured({1, nullptr});
  std::vector<BrickInjureEffect*> sparks;
  for (eng::GameObject* go : engine.scene().Roots())
    if (auto* e = go->GetComponent<BrickInjureEffect>(); e && go->activeSelf()) sparks.push_back(e);
  ASSERT_EQ(sparks.size(), 2u);
  EXPECT_EQ(sparks[0]->transform()->position().xy(), (eng::Vec2{0.25f, 0.5f}));
  EXPECT_EQ(sparks[1]->transform()->position().xy(), At(3, 3)->transform()->position().xy());
  EXPECT_EQ(sparks[0]->particle->particles().size(), static_cast<size_t>(BrickInjureEffect::kSparks));
  // A brick's hits share its one sparkle: at once it is left bursting, a moment later it starts over.
  At(1, 1)->Injured(hit);
  engine.RunFrames(6);
  At(1, 1)->Injured({1, nullptr});
  size_t live = 0;
  for (eng::GameObject* go : engine.scene().Roots())
    if (go->GetComponent<BrickInjureEffect>() && go->activeSelf()) ++live;
  EXPECT_EQ(live, 2u);
  EXPECT_EQ(sparks[0]->transform()->position().xy(), At(1, 1)->transform()->position().xy());
  EXPECT_EQ(sparks[0]->particle->particles().size(), static_cast<size_t>(BrickInjureEffect::kSparks));
  Settle(0.5f);
  EXPECT_FALSE(sparks[0]->gameObject()->activeSelf());
  EXPECT_FALSE(sparks[1]->gameObject()->activeSelf());
}

}  // namespace
