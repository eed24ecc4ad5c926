#pragma once
#include <vector>

#include "game/ui/dialog/Dialog.h"

namespace eng {
class GameObject;
class Text;
class Image;
}  // namespace eng

// How to play: a few pages, each a small drawn picture over two or three lines, with arrows between
// them and a close cross. Opened by the game screen's help button; one at a time.
class HowPlayDialog : public Dialog {
 public:
  static constexpr const char* kName = "HowPlayDialog";

  // Does nothing while one is showing.
  static HowPlayDialog* ShowDialog();
  static eng::GameObject* BuildTemplate(eng::GameObject* parent);

  std::vector<eng::GameObject*> pages;
  std::vector<eng::Image*> dots;
  eng::GameObject* previous = nullptr;
  eng::GameObject* next = nullptr;
  int page = 0;

  using Dialog::Show;
  void Show() override;
  // Turns to page p (clamped to the pages there are).
  void ShowPage(int p);
  void OnPrevious() { ShowPage(page - 1); }
  void OnNext() { ShowPage(page + 1); }
};
