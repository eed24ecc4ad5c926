/*
 * Checks how long four kinds of shared instance live and when each is created or cleared. The
 * plain and scriptable ones are kept outside any engine, so their tests reset them explicitly; the
 * component ones depend on an engine, its frames and the destruction of their objects. The small
 * types below count their callbacks, so a repeated wake or initialisation would be noticed.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Engine.h"
#include "game/framework/DataAssets.h"
#include "game/framework/MonoSingleGenerator.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/ScriptableSingleton.h"
#include "game/framework/Singleton.h"

using namespace eng;

namespace {
struct Counter : Singleton<Counter> {
  int value = 0;
};

struct Board : MonoSingleton<Board> {
  int awakes = 0;
  void Awake() override { ++awakes; }
};

struct Species : ScriptableSingleton<Species> {
  static constexpr std::string_view kAssetName = "SpeciesTestAsset";
  int inits = 0;
  int speed = 0;
  void OnInit() override { ++inits; }
};

struct Center : Component {
  static constexpr std::string_view kEntityName = "CountCenter";
};
}  // namespace

TEST(SingletonTest, PlainSingletonIsOneObject) {
  // The instance belongs to the whole process, so it is dropped first in case something used it
  // earlier.
  Counter::ResetInstance();
  Counter::Instance().value = 4;
  EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
  EXPECT_EQ(Counter::Instance().value, 4);
  Counter::ResetInstance();
  EXPECT_EQ(Counter::Instance().value, 0);
}

TEST(SingletonTest, MonoSingletonRegistersOnCreationAndClearsOnDestroy) {
  Engine engine;
  EXPECT_EQ(Board::Instance(), nullptr);
  GameObject* go = GameObject::Create("board");
  // Inactive before the component is added, which separates creation from waking: Awake runs only
  // once the object is activated.
  go->SetActive(false);
  Board* b = go->AddComponent<Board>();
  EXPECT_EQ(Board::Instance(), b);  // created, even before it wakes
  go->SetActive(true);
  EXPECT_EQ(b->awakes, 1);
  Destroy(go);
  engine.Frame(1 / 60.f);  // objects go at the end of the frame
  EXPECT_EQ(Board::Instance(), nullptr);

  // Destroyed without ever waking (its object never active): still cleared.
  GameObject* sleeper = GameObject::Create();
  sleeper->SetActive(false);
  sleeper->AddComponent<Board>();
  Destroy(sleeper);
  engine.Frame(1 / 60.f);
  EXPECT_EQ(Board::Instance(), nullptr);

  // A newer one replaces the older; destroying the older keeps the newer.
  Board* first = GameObject::Create()->AddComponent<Board>();
  Board* second = GameObject::Create()->AddComponent<Board>();
  EXPECT_EQ(Board::Instance(), second);
  // Clearing must compare the dying object with the registered one; clearing blindly would lose
  // the second board here.
  Destroy(first->gameObject());
  engine.Frame(1 / 60.f);
  EXPECT_EQ(Board::Instance(), second);
}

TEST(SingletonTest, MonoSingletonDoesNotOutliveItsEngine) {
  {
    // The inner block ends the engine while the board is still alive, with no Destroy call.
    Engine engine;
    GameObject::Create()->AddComponent<Board>();
    ASSERT_NE(Board::Instance(), nullptr);
  }
  EXPECT_EQ(Board::Instance(), nullptr);
}

TEST(SingletonTest, ScriptableSingletonLoadsOnFirstReadAndRetriesWhenMissing) {
  Species::ResetInstance();
  DataAssets::Unregister("Asset/SpeciesTestAsset");
  // The failed read must not be remembered, or the registration below would come too late to be
  // seen.
  EXPECT_EQ(Species::Instance(), nullptr);
  int loads = 0;
  // The loader captures a local counter by reference, so it must be unregistered before the test
  // returns.
  DataAssets::Register<Species>("Asset/SpeciesTestAsset", [&loads] {
    ++loads;
    auto s = std::make_unique<Species>();
    s->speed = 12;
    return s;
  });
  Species* s = Species::Instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->speed, 12);
  EXPECT_EQ(Species::Instance(), s);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(s->inits, 1);
  Species::ResetInstance();
  DataAssets::Unregister("Asset/SpeciesTestAsset");
}

TEST(SingletonTest, GeneratedSingletonSurvivesSceneUnload) {
  Engine engine;
  Center* c = MonoSingleGenerator<Center>::GetMonoEntity();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->gameObject()->name(), "CountCenter");
  EXPECT_EQ(MonoSingleGenerator<Center>::GetMonoEntity(), c);
  // The generated object is not removed with the scene, so the same pointer must still be valid a
  // frame later.
  engine.scene().Unload();
  engine.Frame(1 / 60.f);
  EXPECT_EQ(MonoSingleGenerator<Center>::GetMonoEntity(), c);
  EXPECT_FALSE(c->destroyed());
}
