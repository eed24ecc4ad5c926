#include <gtest/gtest.h>

#include "game/framework/ScreenHelper.h"

TEST(ScreenHelperTest, PadAndCameraMaths) {
  EXPECT_FALSE(ScreenHelper::IsPadAspect(9, 16));
  EXPECT_TRUE(ScreenHelper::IsPadAspect(3, 4));
  ScreenHelper::ResetIsPad();
  EXPECT_TRUE(ScreenHelper::IsPad(3, 4));
  EXPECT_TRUE(ScreenHelper::IsPad(9, 16));  // the first answer is kept
  ScreenHelper::ResetIsPad();
  EXPECT_NEAR(ScreenHelper::CameraSize(8, 9, 19.5f), 9.75f, 1e-4);
  EXPECT_NEAR(ScreenHelper::CameraSize(8, 9, 19.5f, 0, 9), 9.f, 1e-6);
  EXPECT_NEAR(ScreenHelper::CameraSize(8, 3, 4, 7.5f, 0), 7.5f, 1e-6);
  EXPECT_NEAR(ScreenHelper::VerticalFov(60, 9, 16, 9, 16), 60.f, 1e-3);
}
