/*
 * Checks that currency labels follow the wallet: each shows the balance at first, then counts to a
 * new amount after a short delay. Changes are made on the wallet singleton and the labels are read
 * after stepping frames, with nothing passed to them directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/scene/HeadlessSetup.h"
#include "game/ui/CurrencyCanvas.h"
#include "tests/meta/MetaDataFolder.h"

namespace {

class CurrencyCanvasTest : public MetaDataFolder {};

TEST_F(CurrencyCanvasTest, ShowsTheBalanceAndCountsToEachChange) {
  eng::Engine engine;
  HeadlessSetup::Install(engine, "");
  eng::GameObject* root = eng::GameObject::Create("Canvas");
  root->AddComponent<eng::Canvas>();
  CurrencyCanvas* coins = CurrencyCanvas::Create(root->transform(), CurrencyType::Coin, {0, 1}, {0, 0});
  CurrencyCanvas* stars = CurrencyCanvas::Create(root->transform(), CurrencyType::Star, {1, 1}, {0, 0});
  engine.RunFrames(1);
  auto& wallet = CurrencyManager::Instance();
  // The coin label is compared with the wallet, so the test does not depend on the starting
  // balance.
  EXPECT_EQ(coins->uiText->text, std::to_string(wallet.Coins()));
  EXPECT_EQ(stars->uiText->text, "0");

  const int before = wallet.Coins();
  wallet.Add(CurrencyType::Coin, 50, VirtualEarnOrigin::None);
  // Six frames are 0.1 s at 60 fps.
  engine.RunFrames(6);  // inside the 0.2 s delay: still the old number
  EXPECT_EQ(coins->uiText->text, std::to_string(before));
  engine.RunFrames(60);
  EXPECT_EQ(coins->uiText->text, std::to_string(before + 50));
  wallet.Add(CurrencyType::Star, 3, VirtualEarnOrigin::None);
  engine.RunFrames(60);
  EXPECT_EQ(stars->uiText->text, "3");
  // A label that is gone hears nothing more.
  eng::Destroy(root);
  // One frame lets the destruction finish before the wallet changes again.
  engine.RunFrames(1);
  wallet.Add(CurrencyType::Coin, 5, VirtualEarnOrigin::None);
  engine.RunFrames(60);
}

}  // namespace
