/*
 * Measures in window pixels that the score of the endless and challenge modes ends level with the
 * hidden score slider and stays clear of its neighbours. The fixture finds pieces by name under
 * the bar, maps their canvas boxes to the window and searches the renderer's draw list for the
 * quad drawn there. A frame has to run after a change of score or viewport before anything is
 * measured.
 */
#include "tests/ui/HudFixture.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/flow/ScoreController.h"

namespace {

// Where the top bar's pieces are drawn, in window pixels, for each play mode and window shape.
class HudLayoutTest : public HudFixture {
 protected:
  eng::RectTransform* Bar() { return Rect(hud().pauseButton)->transform()->parent()->gameObject()->GetComponent<eng::RectTransform>(); }
  // A missing piece gives null, which Drawn accepts but the direct rect() and gameObject() calls
  // in the test do not.
  eng::RectTransform* Named(const char* path0, const char* path1 = nullptr) {
    eng::Transform* t = Bar()->transform()->Find(path0);
    if (t && path1) t = t->Find(path1);
    return t ? t->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  }
  // A rectangle in canvas units (y up) as window pixels (y down).
  eng::Rect Screen(const eng::Rect& r) {
    const eng::Affine2 m = Bar()->canvas()->CanvasToScreen();
    // The flip of y makes the canvas top edge, yMax, the smaller window y, so these two corners
    // keep width and height positive.
    const eng::Vec2 a = m.Apply({r.x, r.yMax()}), b = m.Apply({r.xMax(), r.y});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  // The drawn extent of a label: the textured quad whose centre lies in the label's box.
  eng::Rect Drawn(eng::RectTransform* label) {
    if (!label) return {};
    const eng::Rect box = Screen(label->rect());
    const eng::Renderer& r = *eng::Renderer::Current();
    for (const eng::DrawItem& item : r.sortedItems()) {
      if (!item.texture.width || item.vertexCount != 4) continue;
      float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
      for (int k = 0; k < 4; ++k) {
        const eng::Vertex& v = r.vertices()[item.firstVertex + k];
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
      }
      // A quad spanning x 100 to 140 and y 20 to 40 is tested by its centre, (120, 30), so text
      // that overhangs its box still matches. The first match in draw order wins.
      if (box.Contains({(x0 + x1) / 2, (y0 + y1) / 2})) return {x0, y0, x1 - x0, y1 - y0};
    }
    return {};
  }
};

TEST_F(HudLayoutTest, EndlessAndChallengeScoreEndsAtTheBarsRightMargin) {
  struct Window {
    int w, h;
  } windows[] = {{540, 960}, {1600, 900}, {400, 960}, {1080, 1920}};
  for (GameMode mode : {GameMode::Endless, GameMode::Challenge}) {
    controller().StartNewGame(mode, LevelType::None);
    engine().RunFrames(2, kFrame);
    for (int score : {0, 20, 1234567}) {
      ScoreController::Instance().totalScore = score;
      for (const Window& win : windows) {
        SCOPED_TRACE(std::string(mode == GameMode::Endless ? "endless" : "challenge") + ", score " +
                     std::to_string(score) + ", " + std::to_string(win.w) + "x" + std::to_string(win.h));
        eng::Renderer::Current()->camera().SetViewport(win.w, win.h);
        engine().RunFrames(1, kFrame);
        const eng::Rect bar = Screen(Bar()->rect());
        const eng::Rect value = Drawn(Named("Challenge", "ChallengeScore"));
        const eng::Rect caption = Drawn(Named("Challenge", "ScoreCaption"));
        const eng::Rect title = Drawn(Named("Level"));
        // Drawn returns an empty rectangle when it finds nothing, and its zero edges would make
        // the comparisons below meaningless.
        ASSERT_GT(value.width, 0);
        ASSERT_GT(caption.width, 0);
        // Flush with the main mode's score slider, whatever the number's length.
        const eng::Rect slider = Screen(Named("Slider")->rect());
        EXPECT_NEAR(value.xMax(), slider.xMax(), 1.0f);
        EXPECT_NEAR(caption.xMax(), slider.xMax(), 1.0f);
        EXPECT_LT(caption.center().y, value.y) << "the caption sits over the number";
        EXPECT_LE(value.yMax(), Drawn(Named("Challenge", "Stage")).y) << "the number runs into the second row";
        EXPECT_GT(value.x, title.xMax()) << "the score runs into the mode's name";
        for (const eng::Rect& r : {value, caption, title}) {
          EXPECT_GE(r.y, bar.y);
          EXPECT_LE(r.yMax(), bar.yMax());
        }
        // The main mode's pieces are away.
        EXPECT_FALSE(Named("Slider")->gameObject()->activeInHierarchy());
        EXPECT_FALSE(Named("Score")->gameObject()->activeInHierarchy());
        EXPECT_FALSE(Named("Goals")->gameObject()->activeInHierarchy());
      }
    }
    // The next mode starts its game in the 540 by 960 window again, not in the last size tried.
    eng::Renderer::Current()->camera().SetViewport(540, 960);
  }
}

}  // namespace
