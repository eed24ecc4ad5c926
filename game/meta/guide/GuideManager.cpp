/*
 * Picks at most one brick guide for a level and carries it from opening to the start of play.
 * ShouldShowBrickGuide leaves its choice in brickGuideInfo, which PlayBrickGuide then reads, so
 * the choice must come first. However the popup ends, OnPopupClosed is the one place that runs the
 * stored start action.
 */
#include "game/meta/guide/GuideManager.h"

#include "game/board/level/BurrowActionInfo.h"
#include "game/board/level/ChangeColorAction.h"
#include "game/board/level/GuardBarActionInfo.h"
#include "game/board/level/LevelData.h"
#include "game/board/level/NormalZombieTileInfo.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/meta/GuideReport.h"
#include "game/meta/guide/GuideConfig.h"

namespace {
// The behaviour a plain zombie plays: its action record decides, else the type it names.
ZombieActionType ActionOf(const BrickData& b) {
  if (b.Type() != BrickType::Normal) return ZombieActionType::None;
  const auto* tile = dynamic_cast<const NormalZombieTileInfo*>(b.interfaceEntity.get());
  if (!tile) return ZombieActionType::None;
  const ZombieActionBaseInfo* action = tile->zombieActionBaseInfo.get();
  if (dynamic_cast<const GuardBarActionInfo*>(action)) return ZombieActionType::GuardBar;
  if (dynamic_cast<const BurrowActionInfo*>(action)) return ZombieActionType::Burrow;
  if (dynamic_cast<const ChangeColorAction*>(action)) return ZombieActionType::ChangeColor;
  // A record of some other kind means None, whatever type the tile names; the named type counts
  // only when there is no record.
  return action ? ZombieActionType::None : tile->zombieActionType;
}

// Every entry with its sub-entries, the bricks they turn into.
template <class F>
bool AnyEntry(const LevelData& level, F&& test) {
  for (const BrickData& top : level.bricks)
    for (const BrickData* b = &top; b; b = b->subBrick.get())
      if (test(*b)) return true;
  return false;
}
}  // namespace

bool GuideManager::IsShown(const std::string& key) {
  return CPlayerPrefs::GetBool(GuideConfig::GetBrickGuideSaveKey(key), false);
}

// Returns true as soon as one guide fits, so a level brings one guide at a time. On level 32
// "color_zombie" wins over a shield monster until it has been shown. When nothing fits,
// brickGuideInfo keeps its earlier value.
bool GuideManager::ShouldShowBrickGuide(const LevelData& levelData, int level) {
  auto choose = [this](const std::string& key) {
    brickGuideInfo = BrickGuideInfo{key, GuideType::Popup};
    return true;
  };
  for (const auto& [number, key] : GuideConfig::SpecifyGuide())
    if (number == level && level > 0 && !IsShown(key)) return choose(key);
  for (const auto& [key, action] : GuideConfig::ZombieGuide()) {
    if (IsShown(key)) continue;
    const ZombieActionType wanted = action;
    if (AnyEntry(levelData, [wanted](const BrickData& b) { return ActionOf(b) == wanted; })) return choose(key);
  }
  for (const auto& [kind, key] : GuideConfig::BrickGuideKey()) {
    if (IsShown(key)) continue;
    const BrickType wanted = kind;
    if (AnyEntry(levelData, [wanted](const BrickData& b) { return b.Type() == wanted; })) return choose(key);
  }
  return false;
}

void GuideManager::PlayBrickGuide(Action onStartGame, int level) {
  onStartGame_ = std::move(onStartGame);
  popupOpen_ = false;
  EnableGuide();
  // Stored before the popup is tried, so the guide counts as shown even when no popup opens.
  CPlayerPrefs::SetBool(GuideConfig::GetBrickGuideSaveKey(brickGuideInfo.guideKey), true);
  CPlayerPrefs::Save();
  GuideReport::Opened(brickGuideInfo.guideKey);
  if (openPopup) popupOpen_ = openPopup(brickGuideInfo, level, [this] { OnPopupClosed(); });
}

void GuideManager::ForceExit() {
  if (popupOpen_ && closePopup) {
    closePopup();  // the dialog's close comes back through OnPopupClosed
    // If the close callback has already run, popupOpen_ is false and the level has started;
    // otherwise the guide is ended here, and a late callback finds no start action left.
    if (!popupOpen_) return;
  }
  OnPopupClosed();
}

void GuideManager::OnPopupClosed() {
  popupOpen_ = false;
  ExitGuide();
  if (!onStartGame_) return;
  // Moved out and cleared before the call, so a second close does nothing and start may itself set
  // a new action.
  Action start = std::move(onStartGame_);
  onStartGame_ = nullptr;
  start();
}

void GuideManager::Reset() {
  onStartGame_ = nullptr;
  popupOpen_ = false;
  IsGuideEnable = false;
  brickGuideInfo = {};
}
