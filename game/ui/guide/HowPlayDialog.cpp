/*
 * Draws the how-to-play dialog from plain shapes and text, and turns pages by switching whole page
 * objects on and off. BuildTemplate makes the frame, four pages, two arrows and one dot per page,
 * and stores them on the dialog. ShowPage is where `page` changes; it then brings pages, dots and
 * arrows into line with the new number. Show, OnPrevious and OnNext all go through it. The helper
 * functions hang their shapes under a page's picture, so hiding the page's root hides its drawing
 * too.
 */
#include "game/ui/guide/HowPlayDialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/Palette.h"
#include "game/ui/dialog/DialogBuilder.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/dialogs/BindButton.h"
#include "game/ui/prop/PropIcon.h"

using namespace eng;

namespace {
// Shapes are placed from the picture's centre, so they should stay within 210 units left and right
// and 155 up and down.
constexpr Vec2 kPicture{420, 310};

// A radius of half the side turns a square into a circle, which is how balls, eyes and page dots
// are made. raycastTarget is off so that a drawing takes no presses meant for the controls.
Image* Box(RectTransform* parent, Vec2 size, Vec2 position, Color colour, float radius) {
  RectTransform* rt = DialogBuilder::Node("Shape", parent, {0.5f, 0.5f}, size, position);
  auto* image = rt->gameObject()->AddComponent<Image>(colour, radius);
  image->raycastTarget = false;
  return image;
}

// A brick with its life number, as the board draws one: inset square, rounded, lighter top.
void Brick(RectTransform* parent, Vec2 position, Color colour, int life) {
  Image* body = Box(parent, {52, 52}, position, colour, 10);
  body->topLighten = 0.1f;
  RectTransform* rt = body->gameObject()->GetComponent<RectTransform>();
  // The number is a child of the body, so it stays centred on the brick wherever that is placed.
  auto* t = DialogBuilder::Node("Life", rt, {0.5f, 0.5f}, {52, 30})->gameObject()->AddComponent<Text>(
      std::to_string(life), 22, Palette::Text, true);
  t->outline = true;
}

// A zombie: the brick's colour as its body, two eyes.
void Zombie(RectTransform* parent, Vec2 position, Color colour) {
  Image* body = Box(parent, {52, 52}, position, colour, 14);
  RectTransform* rt = body->gameObject()->GetComponent<RectTransform>();
  for (float ex : {-11.0f, 11.0f}) {
    Image* eye = Box(rt, {15, 15}, {ex, 8}, Palette::White, 7.5f);
    // Each pupil hangs off its own eye, 2 units below the centre, so the zombie looks down towards
    // the cannon.
    Box(eye->gameObject()->GetComponent<RectTransform>(), {7, 7}, {0, -2}, Palette::Pupil, 3.5f);
  }
  Box(rt, {18, 4}, {0, -12}, Palette::Pupil, 2);
}

void Ball(RectTransform* parent, Vec2 position, Color colour, float size = 18) {
  Box(parent, {size, size}, position, colour, size * 0.5f);
}

// The parts overlap and are made back to front: base, barrel, then the loaded ball. The barrel
// ends 30 units above position, which is where an aiming line should start.
void Cannon(RectTransform* parent, Vec2 position, Color ball) {
  Box(parent, {64, 26}, position + Vec2{0, -14}, Palette::CannonBase, 10);
  Box(parent, {30, 44}, position + Vec2{0, 8}, Palette::CannonBarrel, 13);
  Ball(parent, position + Vec2{0, 18}, ball, 16);
}

// Dots along a line, fading as the aiming line does.
void AimDots(RectTransform* parent, Vec2 from, Vec2 to, Color colour) {
  const Vec2 d = to - from;
  // About one dot per 22 units: a line of (150, 140) is 205 long and gets 9. The minimum of 2
  // keeps n from being zero in the division below.
  const int n = std::max(2, static_cast<int>(std::sqrt(d.x * d.x + d.y * d.y) / 22));
  // Starts at 1, so `from` gets no dot and `to` gets the last one. Two legs joined at a bounce
  // therefore don't draw a double dot there.
  for (int i = 1; i <= n; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(n);
    Color c = colour;
    // Alpha falls to 0.4 at the end of the line; with 9 dots the first has 0.93.
    c.a = 1.0f - 0.6f * t;
    Ball(parent, from + d * t, c, 9);
  }
}

// A down arrow: a shaft over a head of narrowing bars.
void Arrow(RectTransform* parent, Vec2 position, float length) {
  Box(parent, {8, length}, position + Vec2{0, 12}, Palette::TextDim, 4);
  for (int i = 0; i < 4; ++i) {
    const float w = 46.0f - 12.0f * static_cast<float>(i);
    // The bars are 46, 34, 22 and 10 wide and touch each other. The first one's top is at 12 -
    // length / 2, exactly the shaft's foot, so the arrow stays joined at any length.
    Box(parent, {w, 8}, position + Vec2{0, -length * 0.5f + 8 - 8.0f * static_cast<float>(i)}, Palette::TextDim, 3);
  }
}

// The root goes into `pages` to be switched; the picture is needed just while the page is being
// drawn.
struct Page {
  GameObject* root;
  RectTransform* picture;
};

Page NewPage(RectTransform* frame, const std::string& heading, const std::vector<std::string>& lines) {
  RectTransform* rt = DialogBuilder::Node("Page", frame, {0.5f, 0.5f}, {frame->sizeDelta.x, frame->sizeDelta.y});
  DialogBuilder::Label(rt, heading, {0, 255}, 30, Palette::Gold, true);
  RectTransform* picture = DialogBuilder::Node("Picture", rt, {0.5f, 0.5f}, kPicture, {0, 62});
  // Added before any drawing, so that the shapes put in the picture later lie over it.
  Box(picture, kPicture, {0, 0}, Palette::GroundDark, 18)->borderWidth = 0;
  // Three lines land at -138, -174 and -210. The arrow buttons begin at -275, so a fifth line, at
  // -282, would run into them.
  float y = -138;
  for (const std::string& line : lines) {
    DialogBuilder::Label(rt, line, {0, y}, 24, Palette::Text);
    y -= 36;
  }
  return {rt->gameObject(), picture};
}
}  // namespace

HowPlayDialog* HowPlayDialog::ShowDialog() {
  // Callers must expect null. The cast below is unchecked, so the template registered under kName
  // has to be this class's.
  if (Dialog::CheckDialogShowing(kName)) return nullptr;
  return static_cast<HowPlayDialog*>(DialogUtil::ShowDialog(kName));
}

void HowPlayDialog::Show() {
  // The page is reset before the base class shows the dialog, so a page left open earlier isn't
  // seen.
  ShowPage(0);
  Dialog::Show();
}

void HowPlayDialog::ShowPage(int p) {
  // Must come before the clamp: without pages the upper bound would be -1, below the lower bound
  // of 0, and std::clamp is undefined then.
  if (pages.empty()) return;
  page = std::clamp(p, 0, static_cast<int>(pages.size()) - 1);
  // Sets every page rather than just the old and new one, so the result doesn't depend on which
  // were active before.
  for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(static_cast<int>(i) == page);
  for (std::size_t i = 0; i < dots.size(); ++i)
    dots[i]->color = static_cast<int>(i) == page ? Palette::Text : Palette::ButtonSecondary;
  // With four pages, page 0 hides the left arrow, and page 3 hides the right one because 3 + 1 is
  // not below 4.
  if (previous) previous->SetActive(page > 0);
  if (next) next->SetActive(page + 1 < static_cast<int>(pages.size()));
}

// The parent argument is ignored. The order in which pages are pushed is the order they are read
// in, and a page's index is the number ShowPage takes.
GameObject* HowPlayDialog::BuildTemplate(GameObject*) {
  auto* d = DialogBuilder::Create<HowPlayDialog>(kName, {500, 760});
  RectTransform* frame = d->frameImage;
  DialogBuilder::Title(frame, "How to Play");
  DialogBuilder::ClosesDialog(DialogBuilder::CloseCross(frame), d);

  {  // Aiming: drag above the cannon, let go to fire.
    Page p = NewPage(frame, "Aim and Fire",
                     {"Press above the cannon and drag.", "Let go to fire all your balls.",
                      "They bounce off walls and bricks."});
    Brick(p.picture, {110, 110}, Palette::Colourless, 6);
    Brick(p.picture, {-40, 110}, Palette::Colourless, 3);
    Cannon(p.picture, {0, -125}, Palette::Green);
    AimDots(p.picture, {0, -100}, {150, 40}, Palette::Green);
    // The second leg starts where the first ended and stops at y 80, just under the right brick,
    // whose lower edge is at 84.
    AimDots(p.picture, {150, 40}, {100, 80}, Palette::Green);
    // The finger that drags.
    Box(p.picture, {34, 46}, {60, -60}, Palette::White.Scaled(0.9f), 16);
    d->pages.push_back(p.root);
  }
  {  // Colours: a ball hurts bricks of its own colour and grey ones.
    Page p = NewPage(frame, "Colours",
                     {"A ball hurts grey bricks and", "zombies of its own colour only.",
                      "Tap the cannon for the next colour."});
    Zombie(p.picture, {-90, 90}, Palette::Green);
    Zombie(p.picture, {90, 90}, Palette::Red);
    Brick(p.picture, {0, 90}, Palette::Colourless, 4);
    // The same green ball stands under both zombies, so the zombie's colour is what decides
    // between OK and X.
    Ball(p.picture, {-90, 10}, Palette::Green, 22);
    Ball(p.picture, {90, 10}, Palette::Green, 22);
    DialogBuilder::Label(p.picture, "OK", {-90, -40}, 28, Palette::Green, true);
    DialogBuilder::Label(p.picture, "X", {90, -40}, 28, Palette::Red, true);
    Cannon(p.picture, {0, -120}, Palette::Green);
    Ball(p.picture, {40, -112}, Palette::Red, 14);  // the next colour beside the muzzle
    d->pages.push_back(p.root);
  }
  {  // The turn: once every ball is home the bricks step down.
    Page p = NewPage(frame, "The Turn",
                     {"When every ball is back, all", "bricks step one row down.",
                      "Break the goals before they land."});
    // Bricks stand at x -120, -60, 0 and 60 with lives 2 to 5; the zombie at 120 fills the fifth
    // place of the row.
    for (int i = 0; i < 4; ++i) Brick(p.picture, {-120.0f + 60.0f * static_cast<float>(i), 120}, Palette::Colourless, 2 + i);
    Zombie(p.picture, {120, 120}, Palette::Blue);
    Arrow(p.picture, {0, 40}, 70);
    Box(p.picture, {400, 6}, {0, -70}, Palette::Danger, 3);
    Cannon(p.picture, {0, -125}, Palette::Blue);
    d->pages.push_back(p.root);
  }
  {  // Props: the bottom bar's helpers.
    Page p = NewPage(frame, "Props",
                     {"Props in the bottom bar help", "between turns: a longer aim, more",
                      "balls, a cleared row, any colour."});
    // Same order as the props named in the text above, so change both together.
    const char* icons[] = {"Icons/SuperAim", "Icons/AddBall", "Icons/BombLine", "Icons/RainbowBall"};
    for (int i = 0; i < 4; ++i) {
      RectTransform* slot = DialogBuilder::Node("Prop", p.picture, {0.5f, 0.5f}, {80, 80},
                                                {-150.0f + 100.0f * static_cast<float>(i), 20});
      slot->gameObject()->AddComponent<Image>(Palette::ButtonSecondary, 18)->raycastTarget = false;
      RectTransform* icon = DialogBuilder::Node("Icon", slot, {0.5f, 0.5f}, {PropIcon::kSize, PropIcon::kSize});
      PropIcon::Build(icons[i], icon->transform());
    }
    DialogBuilder::Label(p.picture, "Used up? 100 coins buy one more.", {0, -90}, 22, Palette::Gold);
    d->pages.push_back(p.root);
  }

  // Page arrows and dots under the pages.
  // Each arrow in a holder of its own, so hiding it hides the button's lip too.
  RectTransform* prevHolder = DialogBuilder::Node("Previous", frame, {0.5f, 0.5f}, {90, 80}, {-170, -310});
  RectTransform* nextHolder = DialogBuilder::Node("Next", frame, {0.5f, 0.5f}, {90, 80}, {170, -310});
  BindButton(DialogBuilder::AddButton(prevHolder, "<", DialogBuilder::Secondary, {0, 0}, {90, 70}), d,
             &HowPlayDialog::OnPrevious);
  BindButton(DialogBuilder::AddButton(nextHolder, ">", DialogBuilder::Secondary, {0, 0}, {90, 70}), d,
             &HowPlayDialog::OnNext);
  d->previous = prevHolder->gameObject();
  d->next = nextHolder->gameObject();
  // Taken after the last page is pushed, and as a float, so the centring below can go negative.
  const float n = static_cast<float>(d->pages.size());
  for (std::size_t i = 0; i < d->pages.size(); ++i) {
    // Centres the row for any number of pages: four give x -45, -15, 15 and 45.
    const float x = (static_cast<float>(i) - (n - 1) * 0.5f) * 30.0f;
    d->dots.push_back(Box(frame, {14, 14}, {x, -310}, Palette::ButtonSecondary, 7));
  }
  // Comes last because it needs the pages, dots and both arrows in place; it leaves just the first
  // page switched on.
  d->ShowPage(0);
  return d->gameObject();
}
