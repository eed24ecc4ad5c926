/*
 * Checks that a graphic's drawn alpha is its own alpha times that of each enabled group on its
 * object and its ancestors, and that colour channels stay untouched.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

TEST(CanvasGroupTest, GroupsAboveAGraphicMultiplyItsAlphaAndDisabledOnesDoNot) {
  Engine engine;
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  auto* outer = root->AddComponent<CanvasGroup>(0.5f);
  GameObject* panel = GameObject::Create("Panel", root->transform());
  panel->AddComponent<RectTransform>();
  auto* inner = panel->AddComponent<CanvasGroup>(0.4f);
  auto* image = panel->AddComponent<Image>(Color(1, 0, 0, 0.8f));

  // The group on the image's own object counts too: 0.8 * 0.5 * 0.4 = 0.16.
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.8f * 0.5f * 0.4f);
  EXPECT_FLOAT_EQ(image->DrawColor().r, 1.0f);
  image->dimmed = true;
  // Dimming halves the result again, to 0.08.
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.8f * 0.5f * 0.4f * 0.5f);
  image->dimmed = false;
  inner->SetEnabled(false);
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.8f * 0.5f);
  outer->alpha = 3;  // out of range reads as whole
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.8f);
  image->borderColor = Color(1, 1, 1, 1);
  outer->alpha = 0;
  // Shade puts the border colour through the same group alpha.
  EXPECT_FLOAT_EQ(image->Shade(image->borderColor).a, 0.0f);
}
