/*
 * Checks the guide popup that explains a brick type before a level starts, and the word wrapping
 * of its text. The fixture installs the popup hooks, so playing a level with a lightning brick
 * brings the dialog up over a running demonstration. Pressing play must then end the demonstration
 * and hand camera and board back to the real level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/meta/GuideReport.h"
#include "game/meta/guide/GuideConfig.h"
#include "game/meta/guide/GuideManager.h"
#include "game/meta/guide/GuidePerformer.h"
#include "game/ui/dialog/Dialog.h"
#include "game/ui/guide/BrickGuideDialog.h"
#include "game/ui/guide/GuideText.h"
#include "tests/flow/SceneFixture.h"

namespace {
class BrickGuideDialogTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    Dialog::ResetAll();
    GuidePerformer::Instance().Reset();
    BrickGuideDialog::InstallPopup();
  }
  void TearDown() override {
    // The hooks are static and outlive the fixture; left set, they would still be there for
    // whichever test runs next.
    GuideManager::openPopup = nullptr;
    GuideManager::closePopup = nullptr;
    GuidePerformer::Instance().Reset();
    Dialog::ResetAll();
    SceneFixture::TearDown();
  }
};

BrickGuideDialog* Showing() {
  return dynamic_cast<BrickGuideDialog*>(Dialog::GetShowingDialog(BrickGuideDialog::kName));
}
}  // namespace

TEST_F(BrickGuideDialogTest, ThePopupFramesTheDemonstrationAndItsButtonStartsTheLevel) {
  // The camera is held by reference but its size and position are copied, so these stay the values
  // from before the popup changed the view.
  const eng::Camera& cam = eng::Renderer::Current()->camera();
  const float size = cam.orthographicSize;
  const eng::Vec2 position = cam.position;
  Play(R"({"width": 7, "height": 8, "ballNum": 3, "bricks": [{"type": 22, "x": 3, "y": 5, "life": 4},
           {"type": 1, "x": 1, "y": 6, "life": 3, "brickColor": "Blue"}]})");
  BrickGuideDialog* d = Showing();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->titleText->text, "Level 1");
  std::string text;
  // Joining the non-empty lines with single spaces undoes the wrapping, so the result can be
  // compared with the whole configured sentence.
  for (eng::Text* line : d->guideContextLines)
    if (!line->text.empty()) text += (text.empty() ? "" : " ") + line->text;
  EXPECT_EQ(text, *GuideConfig::GetGuideContext("lightning"));
  EXPECT_TRUE(GuidePerformer::Instance().IsRunning());
  EXPECT_GT(cam.orthographicSize, size) << "the board is drawn small, inside the window";

  // The back key does not close it: the level would start unexplained.
  EXPECT_TRUE(Dialog::TryCloseDialog());
  engine().RunFrames(90, kFrame);
  // Comparing pointers also rules out a dialog that closed and was opened anew.
  ASSERT_EQ(Showing(), d);
  EXPECT_GE(GuidePerformer::Instance().Volleys(), 1);

  d->OnPlay();
  engine().RunFrames(2, kFrame);
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(GuidePerformer::Instance().IsRunning());
  EXPECT_EQ(cam.orthographicSize, size);
  EXPECT_EQ(cam.position.x, position.x);
  EXPECT_EQ(cam.position.y, position.y);
  EXPECT_EQ(controller().levelData, LevelManager::currentLevelData);
  EXPECT_EQ(zone().GetBrick(3, 5)->data.type, static_cast<int>(BrickType::Lightning));
}

TEST(GuideTextTest, WrapsAtSpacesWithinTheWidth) {
  struct Case {
    const char* text;
    std::size_t width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", 10, {}},
      {"one two three", 7, {"one two", "three"}},
      {"one two three", 13, {"one two three"}},
      {"  spaced   out  ", 20, {"spaced out"}},
      {"unbreakablewordhere ok", 8, {"unbreakablewordhere", "ok"}},
  };
  // Width counts characters and is inclusive: "one two" is exactly 7 and fits, while a 19-letter
  // word at width 8 stays whole on its own line.
  for (const Case& c : cases) EXPECT_EQ(GuideText::Wrap(c.text, c.width), c.lines) << c.text;
}
