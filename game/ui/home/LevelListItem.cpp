/*
 * Builds a level tile with the parts for all its states, then shows those that suit the item it
 * holds. Build creates the parts once; SetData stores an item, and RefreshData gets a Look from
 * LookOf and sets colours, text and visibility by it. Cells are reused for other levels, so
 * RefreshData switches parts off as well as on. BACK_HOME runs it again, because
 * LevelManager::currentMaxLevel can change while the item stays the same.
 */
#include "game/ui/home/LevelListItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelManager.h"
#include "game/flow/Reg.h"
#include "game/framework/Palette.h"
#include "game/ui/UiBuild.h"

using eng::RectTransform;

namespace {
// For decoration: with raycastTarget off, a press on the padlock or the coin is left to the button
// on the tile's face.
eng::Image* Shape(const char* name, eng::Transform* parent, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos,
                  eng::Color colour, float radius) {
  auto* img = UiBuild::Node(name, parent, RectTransform(anchor, size, pos))->gameObject()->AddComponent<eng::Image>(colour, radius);
  img->raycastTarget = false;
  return img;
}

eng::Color BackgroundOf(LevelListItem::Look look) {
  switch (look) {
    case LevelListItem::Look::Before: return Palette::CellPassed;
    case LevelListItem::Look::Current: return Palette::CellCurrent;
    case LevelListItem::Look::Bonus: return Palette::CellBonus;
    case LevelListItem::Look::BonusLock: return Palette::CellBonusLocked;
    case LevelListItem::Look::ComingSoon: return Palette::CellComingSoon;
    // Leaves the switch for the locked colour below. There is no default, so a compiler that
    // checks enum switches can point out a Look added later.
    case LevelListItem::Look::After: break;
  }
  return Palette::CellLocked;
}
}  // namespace

LevelListItem* LevelListItem::Build(eng::Transform* parent) {
  RectTransform* root = UiBuild::Node("LevelListItem", parent, RectTransform({0.5f, 0.5f}, kSize));
  auto* item = root->gameObject()->AddComponent<LevelListItem>();
  eng::Transform* t = root->transform();

  // A darker lip under the tile, as on the dialog buttons.
  Shape("Lip", t, {0.5f, 0.5f}, {kSize.x, kSize.y - 4}, {0, -4}, Palette::Background.WithAlpha(0.55f), 18);
  // Face and lip are both 88 high, but the face sits at +2 and the lip at -4, so 6 units of lip
  // show beneath it.
  RectTransform* face = UiBuild::Node("Bg", t, RectTransform({0.5f, 0.5f}, {kSize.x, kSize.y - 4}, {0, 2}));
  item->bg = face->gameObject()->AddComponent<eng::Image>(Palette::CellLocked, 18);
  item->bg->topLighten = 0.14f;
  item->button = face->gameObject()->AddComponent<eng::Button>();
  ListCell* cell = item;
  // Wired once for the cell's life; what a click does is set separately, as LevelListLeader does
  // through SetClickEvent.
  item->button->onClick = [cell] { cell->OnClickEvent(); };
  eng::Transform* f = face->transform();

  item->progress = UiBuild::Node("Progress", f, RectTransform({0.5f, 0.5f}, {kSize.x, 40}, {0, 10}))
                       ->gameObject()
                       ->AddComponent<eng::Text>("", 32, Palette::Text, true);
  item->progress->outline = true;

  // Three stars along the bottom edge.
  for (int i = 0; i < 3; ++i) {
    // Anchored to the bottom edge: the stars stand at x -22, 0 and 22, with the middle one 3 units
    // higher than the others.
    item->stars[i] = UiBuild::Node("Star", f, RectTransform({0.5f, 0}, {24, 24}, {(i - 1) * 22.f, 16 + (i == 1 ? 3.f : 0.f)}))
                         ->gameObject()
                         ->AddComponent<eng::Text>("\u2605", 22, Palette::StarDim, true);
  }

  // A padlock: the shackle is a ring (a tile of the body colour with a hole of the cell colour).
  RectTransform* lock = UiBuild::Node("Lock", f, RectTransform({0.5f, 0.5f}, {40, 48}, {0, 2}));
  item->lockImg = lock->gameObject();
  Shape("Shackle", lock->transform(), {0.5f, 0.5f}, {26, 30}, {0, 10}, Palette::LockBody, 12);
  // The hole works by matching the tile behind it. That holds because the padlock is shown for
  // Look::After alone, whose background is CellLocked; on another colour the hole would show as a
  // patch.
  Shape("Hole", lock->transform(), {0.5f, 0.5f}, {14, 22}, {0, 12}, Palette::CellLocked, 7);
  Shape("Body", lock->transform(), {0.5f, 0.5f}, {36, 26}, {0, -8}, Palette::LockBody, 6);
  Shape("Keyhole", lock->transform(), {0.5f, 0.5f}, {6, 10}, {0, -8}, Palette::Background, 3);

  // The bonus mark: a gold coin with a star and the word under it.
  RectTransform* bonus = UiBuild::Node("Bonus", f, RectTransform({0.5f, 0.5f}, {kSize.x, kSize.y}));
  item->bonusMark = bonus->gameObject();
  Shape("Coin", bonus->transform(), {0.5f, 0.5f}, {38, 38}, {0, 12}, Palette::Gold, 19);
  UiBuild::Node("CoinStar", bonus->transform(), RectTransform({0.5f, 0.5f}, {38, 38}, {0, 12}))
      ->gameObject()
      ->AddComponent<eng::Text>("\u2605", 24, Palette::CellBonus, true);
  UiBuild::Node("BonusText", bonus->transform(), RectTransform({0.5f, 0.5f}, {kSize.x, 22}, {0, -24}))
      ->gameObject()
      ->AddComponent<eng::Text>("Bonus", 17, Palette::Text, true);

  RectTransform* soon = UiBuild::Node("ComingSoon", f, RectTransform({0.5f, 0.5f}, {kSize.x, kSize.y}));
  item->comingSoon = soon->gameObject();
  UiBuild::Node("Dots", soon->transform(), RectTransform({0.5f, 0.5f}, {kSize.x, 30}, {0, 18}))
      ->gameObject()
      ->AddComponent<eng::Text>("\u2026", 30, Palette::TextDim, true);
  UiBuild::Node("More", soon->transform(), RectTransform({0.5f, 0.5f}, {kSize.x, 20}, {0, -6}))
      ->gameObject()
      ->AddComponent<eng::Text>("Coming", 15, Palette::TextDim, true);
  UiBuild::Node("Soon", soon->transform(), RectTransform({0.5f, 0.5f}, {kSize.x, 20}, {0, -24}))
      ->gameObject()
      ->AddComponent<eng::Text>("soon", 15, Palette::TextDim, true);
  // Run once the parts exist, so that a new cell doesn't show padlock, bonus mark and coming-soon
  // text together before its first SetData.
  item->RefreshData();
  return item;
}

// The order of the tests matters: coming soon wins over bonus, and bonus over the plain states.
// With currentMaxLevel 10, plain levels 9, 10 and 11 give Before, Current and After, while bonus
// levels 10 and 11 give Bonus and BonusLock; a bonus level is never Current.
LevelListItem::Look LevelListItem::LookOf(const LevelItemData& data, int currentMaxLevel) {
  if (data.IsComingSoon()) return Look::ComingSoon;
  if (data.isBonusLevel()) return data.level > currentMaxLevel ? Look::BonusLock : Look::Bonus;
  if (data.level > currentMaxLevel) return Look::After;
  return data.level < currentMaxLevel ? Look::Before : Look::Current;
}

void LevelListItem::SetData(const LevelItemData& data) {
  itemData = data;
  RefreshData();
}

void LevelListItem::RefreshData() {
  const int maxLevel = LevelManager::currentMaxLevel;
  look_ = LookOf(itemData, maxLevel);
  if (bg) bg->color = BackgroundOf(look_);
  const bool soon = look_ == Look::ComingSoon;
  const bool locked = look_ == Look::After;
  const bool bonus = look_ == Look::Bonus || look_ == Look::BonusLock;
  if (comingSoon) comingSoon->SetActive(soon);
  if (lockImg) lockImg->SetActive(locked);
  if (bonusMark) bonusMark->SetActive(bonus);
  if (progress) {
    progress->text = soon ? std::string() : itemData.ToString(maxLevel);
    // The current level's number is filled with the outline colour, so its outline is turned off
    // on the next line to keep the digits from thickening into it.
    progress->color = look_ == Look::Current ? Palette::TextOutline : Palette::Text;
    progress->outline = look_ != Look::Current;
  }
  // Stars on levels played before; the current level shows its empty three.
  const bool showStars = look_ == Look::Before || look_ == Look::Current;
  for (int i = 0; i < 3; ++i) {
    if (!stars[i]) continue;
    stars[i]->gameObject()->SetActive(showStars);
    // Stars fill from the left: with star at 2, the first two are gold and the third is dim. An
    // unearned star on the current level gets a fainter, see-through colour instead.
    stars[i]->color = i < itemData.star ? Palette::Gold : (look_ == Look::Current ? Palette::Background.WithAlpha(0.3f) : Palette::StarDim);
  }
  // Locked and coming-soon cells can be pressed too, so a click handler has to look at the item it
  // is given.
  if (button) button->SetInteractable(true);
}

void LevelListItem::OnEnable() {
  if (listening_) return;
  // Subscribed once for the cell's life; a recycled cell parked inactive keeps listening.
  auto& bus = Reg::EventDispatcher();
  // Removing first keeps the cell to one subscription, so a BACK_HOME event refreshes it once.
  bus.RemoveEventListener(AppEventType::BACK_HOME, EventListener(this, &LevelListItem::OnBackHome));
  bus.AddEventListener(AppEventType::BACK_HOME, EventListener(this, &LevelListItem::OnBackHome), 0);
  listening_ = true;
}

// The one place that unsubscribes. The listener holds this cell's pointer, so leaving it in the
// dispatcher would have BACK_HOME call a destroyed cell.
void LevelListItem::OnDestroy() {
  if (!listening_) return;
  Reg::EventDispatcher().RemoveEventListener(AppEventType::BACK_HOME, EventListener(this, &LevelListItem::OnBackHome));
  listening_ = false;
}

void LevelListItem::OnBackHome(AppEvent&) { RefreshData(); }
