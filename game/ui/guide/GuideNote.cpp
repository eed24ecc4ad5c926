/*
 * Draws a hint's text on a panel that is one or two lines high. Build has to run before SetText
 * can show anything; SetText then splits the text with BreakAt and resizes the panel, and height()
 * gives the result to whoever places it.
 */
#include "game/ui/guide/GuideNote.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

namespace {
constexpr float kLine = 34;
constexpr float kPad = 21;
}  // namespace

void GuideNote::Build(eng::Transform* parent) {
  rect = UiBuild::Node("Note", parent, RectTransform({0, 0}, {kWidth, kLine + 2 * kPad}));
  auto* panel = rect->gameObject()->AddComponent<eng::Image>(Palette::GuideNote, 20);
  panel->borderWidth = 2;
  panel->borderColor = Palette::PanelBorder;
  panel->raycastTarget = false;
  for (int i = 0; i < 2; ++i)
    lines_[i] = UiBuild::Node("Msg", rect->transform(), RectTransform({0.5f, 0.5f}, {kWidth - 24, kLine}))
                    ->gameObject()
                    ->AddComponent<eng::Text>("", kFontSize, Palette::Text, true);
}

std::size_t GuideNote::BreakAt(const std::string& text) {
  if (text.size() <= kOneLine) return std::string::npos;
  const std::size_t mid = text.size() / 2;
  // A long text without a space keeps npos and stays on one line.
  std::size_t best = std::string::npos;
  // The distances are unsigned, so the smaller index is taken from the larger. On a tie the
  // earlier space stays.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == ' ' && (best == std::string::npos || (i > mid ? i - mid : mid - i) < (best > mid ? best - mid : mid - best)))
      best = i;
  return best;
}

void GuideNote::SetText(const std::string& text) {
  text_ = text;
  // Before Build the text is just remembered, not drawn.
  if (!rect) return;
  const std::size_t at = BreakAt(text);
  const bool two = at != std::string::npos;
  lines_[0]->text = two ? text.substr(0, at) : text;
  // Skips the space at the break.
  lines_[1]->text = two ? text.substr(at + 1) : std::string();
  lines_[1]->gameObject()->SetActive(two);
  // One line gives 34 + 42 = 76 units, two give 110, with the lines centred 17 above and below the
  // middle.
  rect->sizeDelta.y = (two ? 2 : 1) * kLine + 2 * kPad;
  lines_[0]->rectTransform()->anchoredPosition.y = two ? kLine / 2 : 0;
  lines_[1]->rectTransform()->anchoredPosition.y = -kLine / 2;
}

float GuideNote::height() const { return rect ? rect->sizeDelta.y : 0; }
