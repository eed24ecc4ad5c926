#pragma once

// The end of a game before the end dialogs exist: a banner says won or lost; R restarts, N goes on.
class GameEndBanner {
 public:
  static inline bool shown = false;
  static inline bool won = false;
  static inline int stars = 0;

  static void Show(bool win, int starCount) {
    shown = true;
    won = win;
    stars = starCount;
  }
  static void Hide() { shown = false; }
};
