/*
 * Takes effects from request to recycling: a factory registered under a name builds the object,
 * the effect manager places, scales and plays it, engine frames use up its lifetime, and the pool
 * keeps it for the next request. A name has to be listed in the effect cache asset and also have a
 * template. The asset, the pool and the play controller are static state that outlives a test, so
 * the fixture resets them before and after. Later cases cover parents, recycling through the
 * controller, and lightning stretched between two transforms.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/resources/Templates.h"
#include "game/framework/BaseEffect.h"
#include "game/framework/EffectCacheAsset.h"
#include "game/framework/GameEffectManager.h"
#include "game/framework/LightningEffect.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/PlayEffectController.h"

using namespace eng;

namespace {
class EffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    // The factory captures the fixture to count plays and builds, so TearDown has to unregister it
    // before the fixture is gone.
    Templates::Register("fx.test.spark", [this](GameObject* parent) {
      GameObject* go = GameObject::Create("fx.test.spark", parent ? parent->transform() : nullptr);
      // A template scale other than 1 lets the scale test tell a relative scale from an absolute
      // one.
      go->transform()->SetLocalScale(2.f);
      auto* e = go->AddComponent<BaseEffect>();
      e->playVisual = [this](BaseEffect&) { ++plays; };
      ++built;
      return go;
    });
    Templates::Register("LightningEffect", [](GameObject* parent) {
      GameObject* go = GameObject::Create("LightningEffect", parent ? parent->transform() : nullptr);
      auto* e = go->AddComponent<LightningEffect>();
      e->lightEffect = GameObject::Create("lightEffect", go->transform())->transform();
      e->light = GameObject::Create("light", e->lightEffect)->transform();
      e->lightContainer = GameObject::Create("container", e->lightEffect)->transform();
      return go;
    });
    // Has to come after Reset, which unregisters this asset.
    EffectCacheAsset::RegisterAsset({"fx.test.spark", "LightningEffect", "fx.test.unbuilt"});
  }
  void TearDown() override {
    Reset();
    Templates::Unregister("fx.test.spark");
    Templates::Unregister("LightningEffect");
  }
  static void Reset() {
    EffectCacheAsset::ResetInstance();
    DataAssets::Unregister("Asset/EffectCacheAsset");
    ObjectPool<BaseEffect>::Clear(true);
    PlayEffectController::ResetInstance();
  }
  GameEffectManager& fx = GameEffectManager::Instance();
  Engine engine;
  int plays = 0, built = 0;
};
}  // namespace

TEST_F(EffectTest, UnknownNamesShowNothing) {
  EXPECT_EQ(fx.ShowEffect("fx.test.none", {0, 0, 0}, 1), nullptr);
  EXPECT_EQ(fx.ShowEffect("fx.test.unbuilt", {0, 0, 0}, 1), nullptr);  // listed, no template
  EffectCacheAsset::ResetInstance();
  DataAssets::Unregister("Asset/EffectCacheAsset");
  EXPECT_EQ(fx.ShowEffect("fx.test.spark", {0, 0, 0}, 1), nullptr);  // no asset at all
}

TEST_F(EffectTest, PlaysRecyclesAfterItsLifetimeAndIsReused) {
  BaseEffect* e = fx.ShowEffect("fx.test.spark", {1, 2, 0}, 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(e->transform()->position(), (Vec3{1, 2, 0}));
  engine.RunFrames(100);  // 1.67 s
  EXPECT_TRUE(e->gameObject()->activeSelf());
  // 125 frames in all are about 2.08 s, so the lifetime must end somewhere between 1.67 s and 2.08
  // s.
  engine.RunFrames(25);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  EXPECT_EQ(ObjectPool<BaseEffect>::PooledCount("fx.test.spark"), 1u);
  // The same pointer comes back and the build count stays at 1, so the second request was served
  // from the pool.
  EXPECT_EQ(fx.ShowEffect("fx.test.spark", {0, 0, 0}, 1), e);
  EXPECT_EQ(built, 1);
}

// The countdown follows scaled time: 300 frames at scale 0 use up none of it, then 130 frames at
// scale 1, about 2.17 s, finish it.
TEST_F(EffectTest, LifetimeStandsStillAtTimeScaleZero) {
  BaseEffect* e = fx.ShowEffect("fx.test.spark", {0, 0, 0}, 1);
  Time::SetTimeScale(0);
  engine.RunFrames(300);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  Time::SetTimeScale(1);
  engine.RunFrames(130);
  EXPECT_FALSE(e->gameObject()->activeSelf());
}

TEST_F(EffectTest, ScalesAreRelativeToTheTemplate) {
  BaseEffect* e = fx.ShowEffect("fx.test.spark", {0, 0, 0}, 2);
  EXPECT_EQ(e->transform()->localScale(), (Vec3{4, 4, 4}));
  e->Recycle();
  // The reused object still went out at scale 4 last time. Scaling from the template gives 2 × 0.5
  // = 1, while scaling from the leftover value would give 2.
  BaseEffect* again = fx.ShowEffect("fx.test.spark", {0, 0, 0}, 0.5f);
  ASSERT_EQ(again, e);
  EXPECT_EQ(e->transform()->localScale(), (Vec3{1, 1, 1}));
}

TEST_F(EffectTest, UnderAParentKeepsTheWorldPosition) {
  GameObject* holder = GameObject::Create("holder");
  holder->transform()->SetPosition({5, 5, 0});
  BaseEffect* e = fx.ShowEffect("fx.test.spark", {1, 2, 0}, holder->transform(), 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->transform()->parent(), holder->transform());
  EXPECT_EQ(e->transform()->position(), (Vec3{1, 2, 0}));
  // World minus parent: (1, 2) - (5, 5) = (-4, -3).
  EXPECT_EQ(e->transform()->localPosition(), (Vec3{-4, -3, 0}));
}

TEST_F(EffectTest, PlayUnderAHiddenParentMovesToTheRoot) {
  BaseEffect* e = fx.ShowEffect("fx.test.spark", {0, 0, 0}, 1);
  GameObject* hidden = GameObject::Create("hidden");
  hidden->transform()->SetPosition({3, 0, 0});
  e->transform()->SetParent(hidden->transform(), true);
  // This world position is (1, 1, 0) locally under the parent at (3, 0, 0). Detaching with the
  // local values kept would land there instead of at (4, 1, 0).
  e->transform()->SetPosition({4, 1, 0});
  hidden->SetActive(false);
  e->Play();
  EXPECT_EQ(e->transform()->parent(), nullptr);
  EXPECT_EQ(e->transform()->position(), (Vec3{4, 1, 0}));
  EXPECT_TRUE(e->gameObject()->activeInHierarchy());
}

TEST_F(EffectTest, ClearAllEffectRecyclesRegisteredEffects) {
  BaseEffect* a = fx.ShowEffect("fx.test.spark", {0, 0, 0}, 1);
  BaseEffect* b = fx.ShowEffect("fx.test.spark", {0, 0, 0}, 1);
  auto& pec = PlayEffectController::Instance();
  pec.Register(a);
  pec.Register(b);
  pec.UnRegister(b);
  // b has left the controller before it is destroyed, so ClearAllEffect has just a to recycle.
  Destroy(b->gameObject());
  engine.Frame(1 / 60.f);
  pec.ClearAllEffect();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(pec.runTimeEffects.empty());
}

TEST_F(EffectTest, LightningStretchesFromAToB) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->transform()->SetPosition({0, 1, 0});
  b->transform()->SetPosition({3, 5, 0});
  fx.ShowLightningEffect(a->transform(), b->transform());
  auto* l = a->GetComponentInChildren<LightningEffect>();
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->gameObject()->activeSelf());
  // The offset from a to b is (3, 4): its angle is atan2(4, 3) = 53.13 degrees and its length is
  // 5, which goes to the light's y scale and the container's local x.
  EXPECT_NEAR(l->lightEffect->localRotation(), 53.1301f, 1e-3);
  EXPECT_NEAR(l->light->localScale().y, 5.f, 1e-5);
  EXPECT_NEAR(l->lightContainer->localPosition().x, 5.f, 1e-5);
  // From above, the angle turns negative.
  b->transform()->SetPosition({3, -3, 0});
  fx.ShowLightningEffect(a->transform(), b->transform());
  auto all = a->GetComponentsInChildren<LightningEffect>();
  // The first effect is still out under a, so the second call adds another, found at index 1.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NEAR(all[1]->lightEffect->localRotation(), -53.1301f, 1e-3);
}
