#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {
class RectTransform;
class Text;
class Transform;
}  // namespace eng

// A hint's note: a rounded panel with its text on one line, or on two when it is long (split at the
// space nearest the middle). It takes no presses.
class GuideNote {
 public:
  static constexpr float kWidth = 480;
  static constexpr float kFontSize = 24;
  static constexpr std::size_t kOneLine = 32;  // characters that still fit on one line

  void Build(eng::Transform* parent);
  void SetText(const std::string& text);
  const std::string& text() const { return text_; }
  // The panel, placed by its centre in its parent's bottom-left-anchored units.
  eng::RectTransform* rect = nullptr;
  float height() const;

  // Where a long text breaks: at the space nearest its middle (npos: one line).
  static std::size_t BreakAt(const std::string& text);

 private:
  eng::Text* lines_[2] = {};
  std::string text_;
};
