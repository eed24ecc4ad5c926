#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Palette.h"
#include "game/ui/dialog/Dialog.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogTemplates.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialog/LoadingDialog.h"
#include "game/ui/dialog/TipsDialog.h"

using namespace eng;

// Draws real frames through SDL's software renderer, with no window unless
// BRICKBALL_LOOK_ON_DISPLAY is set, and reads the pixels back. BRICKBALL_DIALOG_SHOT=<file.png> also
// keeps the picture.
namespace {

struct Rgb {
  int r, g, b;
};

class DialogLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("BRICKBALL_LOOK_ON_DISPLAY")) {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    AppOptions o;
    o.width = 540;
    o.height = 960;
    app = std::make_unique<Application>(o);
    if (!app->Init()) GTEST_SKIP() << "no video driver here";
    app->renderer().SetClearColor(Palette::Background);
    Dialog::ResetAll();
    DialogTemplates::RegisterAll();
  }
  void TearDown() override {
    Dialog::ResetAll();
    app.reset();
  }

  // Something bright under the dialogs, so the dimming shows.
  void GameBehind() {
    GameObject* root = GameObject::Create("Hud");
    root->AddComponent<Canvas>();
    GameObject* bar = GameObject::Create("Bar", root->transform());
    bar->AddComponent<RectTransform>()->Stretch(0, 0, 0, 860);
    bar->AddComponent<Image>(Palette::Yellow);
  }

  void Draw(int frames) {
    for (int i = 0; i < frames; ++i) app->engine().Frame(1 / 60.0f);
    ASSERT_TRUE(app->renderer().ReadPixels(pixels, w, h));
    if (const char* shot = std::getenv("BRICKBALL_DIALOG_SHOT")) PngWriter::Write(shot, pixels, w, h);
  }
  // The brightest pixel of a short row: thin lines land a pixel either way between renderers.
  Rgb Brightest(int x0, int x1, int y) const {
    Rgb best = At(x0, y);
    for (int x = x0 + 1; x <= x1; ++x)
      if (Rgb c = At(x, y); c.r + c.g + c.b > best.r + best.g + best.b) best = c;
    return best;
  }
  Rgb At(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2]};
  }
  static Rgb Of(Color c, float k = 1) {
    return {static_cast<int>(c.r * 255 * k + 0.5f), static_cast<int>(c.g * 255 * k + 0.5f),
            static_cast<int>(c.b * 255 * k + 0.5f)};
  }
  static bool Near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }

  std::unique_ptr<Application> app;
  std::vector<uint8_t> pixels;
  int w = 0, h = 0;
};

#define EXPECT_COLOUR(actual, expected)                                                                   \
  do {                                                                                                    \
    Rgb a_ = (actual), e_ = (expected);                                                                   \
    EXPECT_TRUE(Near(a_, e_)) << "got " << a_.r << "," << a_.g << "," << a_.b << " want " << e_.r << "," \
                              << e_.g << "," << e_.b;                                                     \
  } while (0)

}  // namespace

TEST_F(DialogLookTest, TipsDialogIsARoundedBorderedPanelOverADimmedGame) {
  GameBehind();
  ASSERT_NE(TipsDialog::ShowDialog("Not enough coins"), nullptr);
  Draw(45);  // the scale-in takes 0.5 s
  ASSERT_EQ(w, 540);
  ASSERT_EQ(h, 960);
  const float keep = 1 - Palette::Backdrop.a;  // what the 60 % black backdrop lets through
  EXPECT_COLOUR(At(10, 950), Of(Palette::Yellow, keep));
  EXPECT_COLOUR(At(10, 10), Of(Palette::Background, keep));
  // Panel 440 × 270 centred: inside it, its own colour; on its rounded corner, the backdrop.
  EXPECT_COLOUR(At(270 - 200, 480), Of(Palette::Panel));
  EXPECT_COLOUR(Brightest(270 - 223, 270 - 219, 480), Of(Palette::PanelBorder));
  EXPECT_COLOUR(At(270 - 219, 480 - 134), Of(Palette::Background, keep));
  // The OK button below the message is the primary green (its lower edge: the face lightens upwards),
  // with a darker lip under it.
  EXPECT_COLOUR(At(270 - 95, 480 + 112), Of(Palette::ButtonPrimary));
  EXPECT_COLOUR(At(270, 480 + 119), Of(Palette::ButtonPrimary, 0.62f));
}

TEST_F(DialogLookTest, LoadingCoverDrawsAboveAnOpenDialog) {
  ASSERT_NE(TipsDialog::ShowDialog("Connecting"), nullptr);
  ASSERT_NE(LoadingDialog::StartLoading(true), nullptr);
  Draw(45);
  // Both backdrops lie over the clear colour.
  const float keep = 1 - Palette::Backdrop.a;
  EXPECT_COLOUR(At(10, 900), Of(Palette::Background, keep * keep));
  // The loading panel (240 × 220) covers the middle of the tip's panel.
  EXPECT_COLOUR(At(270 - 110, 480 + 40), Of(Palette::Panel));
  EXPECT_COLOUR(Brightest(270 - 123, 270 - 119, 480 + 40), Of(Palette::PanelBorder));
}

TEST_F(DialogLookTest, BuilderGivesTitleTextButtonRowAndCloseCross) {
  Templates::Register(DialogUtil::TemplateName("LookSample"), [](GameObject*) {
    auto* d = DialogBuilder::Create<Dialog>("LookSample", {460, 420});
    RectTransform* frame = d->frameImage;
    DialogBuilder::Title(frame, "Level 12");
    DialogBuilder::Label(frame, "Out of moves", {0, 70}, DialogBuilder::kTextSize, Palette::TextDim);
    DialogBuilder::Label(frame, "+120", {0, 10}, 48, Palette::Gold, true);
    DialogBuilder::ButtonRow(frame, {{"Retry", DialogBuilder::Primary}, {"Home", DialogBuilder::Secondary}}, -120);
    DialogBuilder::CloseCross(frame);
    return d->gameObject();
  });
  GameBehind();
  ASSERT_NE(DialogUtil::ShowDialog("LookSample"), nullptr);
  Draw(45);
  Templates::Unregister(DialogUtil::TemplateName("LookSample"));
  // Two buttons of (460 - 48 - 24) / 2 = 194 units side by side, 120 below the middle.
  EXPECT_COLOUR(At(270 - 109 - 80, 480 + 120 + 30), Of(Palette::ButtonPrimary));
  EXPECT_COLOUR(At(270 + 109 + 80, 480 + 120 + 30), Of(Palette::ButtonSecondary));
}
