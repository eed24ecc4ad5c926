#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/cannon/CannonLayers.h"
#include "game/cannon/GameAreaUtils.h"
#include "game/cannon/GroundLayout.h"
#include "game/ui/GameHud.h"
#include "tests/flow/SceneFixture.h"

namespace {

constexpr float kEps = 1e-4f;

// The checker rule over every width a level may have: cells never reach past the area, the rows
// and the strip above them fill it exactly, and new rows always enter on drawn cells.
TEST(BoardFitTest, GroundStaysInsideTheAreaAtEveryWidth) {
  GameAreaUtils::Reset();
  const eng::Vec2 lb = GameAreaUtils::gameAreaLeftBottom, size = GameAreaUtils::gameAreaSize;
  const float top = lb.y + size.y;
  for (int columns = 1; columns <= 40; ++columns) {
    SCOPED_TRACE("columns " + std::to_string(columns));
    GameAreaUtils::SetColumns(columns);
    const float cell = GameAreaUtils::cellWidth();
    const int rows = GroundLayout::CheckerRows(cell);
    ASSERT_GE(rows, 1);
    for (int r = 0; r < GameAreaUtils::BoardSize.y; ++r) {
      for (int c = 0; c < columns; ++c) {
        const eng::Rect t = GroundLayout::Tile(c, r, cell);
        if (r >= rows) {
          EXPECT_LE(t.height, 0) << "row " << r << " lies above the checker";
          continue;
        }
        EXPECT_GE(t.x, lb.x - kEps);
        EXPECT_LE(t.xMax(), lb.x + size.x + kEps);
        EXPECT_GE(t.y, lb.y - kEps);
        EXPECT_LE(t.yMax(), top + kEps) << "row " << r << " pokes above the area";
        // Only a sliver of the top row may be trimmed: no row reads as cut off.
        EXPECT_GE(t.height, cell * (1 - GroundLayout::kTrimmableShare) - kEps) << "row " << r;
      }
    }
    EXPECT_NEAR(GroundLayout::Tile(columns - 1, 0, cell).xMax(), lb.x + size.x, kEps);
    const eng::Rect strip = GroundLayout::Headroom(cell);
    EXPECT_NEAR(GroundLayout::Tile(0, rows - 1, cell).yMax(), strip.y, kEps);
    EXPECT_NEAR(strip.yMax(), top, kEps);
    EXPECT_GE(strip.height, 0);
    EXPECT_LT(strip.height, cell * (1 - GroundLayout::kTrimmableShare) + kEps);
    // Bricks live on the board's rows and slide in from the one above them.
    if (columns >= 2) {
      EXPECT_LE(GameAreaUtils::BoardRowsFor(columns) + 1, rows);
    }
  }
  GameAreaUtils::Reset();
}

// What is drawn, on boards of each width shipped and on windows of many shapes: the ground stays
// inside the play area, and the framed board stays on the window, below the top bar.
class BoardOnScreenTest : public SceneFixture {
 protected:
  static std::string Level(int width) {
    return R"({"width": )" + std::to_string(width) +
           R"(, "ballNum": 3, "bricks": [{"type": 1, "x": 0, "y": 2, "life": 5, "brickColor": "Green"}]})";
  }
  // The top bar's lower edge in window pixels.
  float TopBarBottom() {
    eng::RectTransform* bar = scene_.hud->pauseButton->transform()->parent()->gameObject()->GetComponent<eng::RectTransform>();
    return bar->canvas()->CanvasToScreen().Apply({0, bar->rect().y}).y;
  }
};

TEST_F(BoardOnScreenTest, FramedBoardFitsEveryWindow) {
  struct Window {
    int w, h;
  } windows[] = {{540, 960}, {1600, 900}, {1080, 1920}, {720, 1280}, {400, 960},
                 {1000, 700}, {2560, 1080}, {768, 1024}, {500, 500}, {300, 1000}};
  for (int width : {7, 9, 11}) {
    Play(Level(width));
    ASSERT_EQ(zone().horCellNum, width);
    for (const Window& win : windows) {
      SCOPED_TRACE(std::to_string(width) + " columns on " + std::to_string(win.w) + "x" + std::to_string(win.h));
      eng::Camera& cam = eng::Renderer::Current()->camera();
      cam.SetViewport(win.w, win.h);
      engine().Frame(kFrame);
      const eng::Vec2 lb = GameAreaUtils::gameAreaLeftBottom, size = GameAreaUtils::gameAreaSize;
      const eng::Vec2 areaTopLeft = cam.WorldToScreen({lb.x, lb.y + size.y});
      const eng::Vec2 areaBottomRight = cam.WorldToScreen({lb.x + size.x, lb.y});
      const float barBottom = TopBarBottom();
      const eng::Renderer& r = *eng::Renderer::Current();
      int groundItems = 0;
      for (const eng::DrawItem& item : r.sortedItems()) {
        if (item.layer != CannonLayers::Ground) continue;
        // Order 0 is the checker, the frame strips draw over it.
        const bool checker = item.order == 0;
        groundItems += checker;
        for (int k = 0; k < item.vertexCount; ++k) {
          const eng::Vertex& v = r.vertices()[item.firstVertex + k];
          // Edges are feathered half a pixel out.
          if (checker) {
            ASSERT_GE(v.x, areaTopLeft.x - 0.6f);
            ASSERT_LE(v.x, areaBottomRight.x + 0.6f);
            ASSERT_GE(v.y, areaTopLeft.y - 0.6f) << "the checker pokes above the play area";
            ASSERT_LE(v.y, areaBottomRight.y + 0.6f);
          }
          ASSERT_GE(v.y, barBottom) << "the board reaches under the top bar";
          ASSERT_GE(v.x, 0);
          ASSERT_LE(v.x, win.w);
          ASSERT_LE(v.y, win.h);
        }
      }
      EXPECT_EQ(groundItems, 1);
    }
    eng::Renderer::Current()->camera().SetViewport(540, 960);
  }
}

}  // namespace
