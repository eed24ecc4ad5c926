#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/EventDispatcherExtension.h"
#include "game/flow/LevelEndSettlement.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Reg.h"
#include "game/framework/GameRandom.h"
#include "game/meta/CurrencyManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/HeadlessSetup.h"
#include "game/ui/dialog/Dialog.h"
#include "game/ui/dialogs/GameDialogPreview.h"
#include "tests/meta/MetaDataFolder.h"

namespace {

// Every game dialog opened over the real game scene in a game, as the look-over tool does.
class GameDialogsOverSceneTest : public MetaDataFolder {
 protected:
  void SetUp() override {
    MetaDataFolder::SetUp();
    Dialog::ResetAll();
    engine = std::make_unique<eng::Engine>();
    HeadlessSetup::Install(*engine, "");
    GameRandom::Seed(1);
    LevelManager::Init();
    GameScene::Build(*engine);
    engine->RunFrames(1);
    EventDispatcherExtension::DispatchEvent(Reg::EventDispatcher(), AppEventType::GO_GAME,
                                            GameModeInfo{GameMode::Main, LevelType::None});
    engine->RunFrames(2);
  }
  void TearDown() override {
    Dialog::ResetAll();
    engine.reset();
    MetaDataFolder::TearDown();
  }
  std::unique_ptr<eng::Engine> engine;
};

template <class F>
void Walk(eng::Transform* t, F&& f) {
  if (!t->gameObject()->activeInHierarchy()) return;
  f(t->gameObject());
  // What lies under a mask is drawn only inside it (a list's rows beyond its viewport); the mask
  // itself is checked.
  if (t->gameObject()->GetComponent<eng::RectMask>()) return;
  for (eng::Transform* c : t->children()) Walk(c, f);
}

TEST_F(GameDialogsOverSceneTest, EachDialogOpensOnTopAndItsContentStaysInsideItsPanel) {
  const int coins = CurrencyManager::Instance().Coins();
  const int maxLevel = LevelManager::currentMaxLevel;
  for (const std::string& name : GameDialogPreview::Names()) {
    SCOPED_TRACE(name);
    LevelEndSettlement::NewGame();  // each look comes from a window of its own
    ASSERT_TRUE(GameDialogPreview::Open(name));
    // Only a look: the player's progress stays as it was.
    EXPECT_EQ(CurrencyManager::Instance().Coins(), coins);
    EXPECT_EQ(LevelManager::currentMaxLevel, maxLevel);
    engine->RunFrames(40);  // the opening animations have ended, the self-closing ones not yet
    std::vector<Dialog*> open = Dialog::ShowingDialogs();
    ASSERT_FALSE(open.empty());
    Dialog* d = open.back();
    ASSERT_NE(d->frameImage, nullptr);
    const eng::Rect panel = d->frameImage->rect();
    eng::Canvas* canvas = d->GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const eng::Vec2 size = canvas->size();
    EXPECT_GE(panel.x, 0);
    EXPECT_GE(panel.y, 0);
    EXPECT_LE(panel.x + panel.width, size.x + 0.01f);
    EXPECT_LE(panel.y + panel.height, size.y + 0.01f);
    int drawn = 0;
    Walk(d->frameImage->transform(), [&](eng::GameObject* go) {
      auto* g = go->GetComponent<eng::Graphic>();
      auto* rt = go->GetComponent<eng::RectTransform>();
      if (!g || !rt) return;
      ++drawn;
      const eng::Rect r = rt->rect();
      constexpr float kSlack = 8;  // button lips sit a few units below their face
      EXPECT_GE(r.x, panel.x - kSlack) << go->name();
      EXPECT_GE(r.y, panel.y - kSlack) << go->name();
      EXPECT_LE(r.x + r.width, panel.x + panel.width + kSlack) << go->name();
      EXPECT_LE(r.y + r.height, panel.y + panel.height + kSlack) << go->name();
    });
    EXPECT_GT(drawn, 3);
    Dialog::CloseAllDialogs(false);
    engine->RunFrames(2);
    EXPECT_FALSE(Dialog::HasDialogShowing());
  }
}

}  // namespace
