#pragma once
#include <string>
#include <vector>

#include "game/framework/GameResources.h"
#include "game/framework/table/TableSetter.h"
#include "game/meta/prop/PropController.h"
#include "game/ui/prop/PropUIItem.h"
#include "tests/flow/SceneFixture.h"

// The real game scene with the props table bound and every prop unlocked, as a player who has
// reached them all. Tips go to `tips` instead of a dialog.
class PropFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    std::string error;
    ASSERT_TRUE(TableSetter::BindAll(GameResources::Text(), error)) << error;
    PropController::RegisterDefaultHandlers();
    PropUIItem::everyPropUnlocked = true;
    PropUIItem::showTip = [this](const std::string& tip) { tips.push_back(tip); };
  }
  void TearDown() override {
    PropUIItem::everyPropUnlocked = false;
    PropUIItem::showTip = nullptr;
    PropController::Reset();
    TableSetter::UnBindAll();
    SceneFixture::TearDown();
  }
  std::vector<std::string> tips;
};
