/*
 * Copies the brick catalogue's names and a fixed colour list into one shared instance on first
 * use. The templates reach the pool only through OnInit.
 */
#include "game/board/GameBrickAssetManager.h"

#include "game/board/bricks/BrickCatalogue.h"
#include "game/framework/Palette.h"

GameBrickAssetManager& GameBrickAssetManager::Instance() {
  static GameBrickAssetManager m;
  return m;
}

GameBrickAssetManager::GameBrickAssetManager() {
  for (auto& t : BrickCatalogue::Kinds()) gameBricks.push_back(t.name);
  brickColors = {Palette::Red, Palette::Green, Palette::Blue, Palette::Yellow, Palette::Purple};
}

void GameBrickAssetManager::OnInit() {
  for (auto& t : BrickCatalogue::Kinds()) BrickPool::AddObjectPrefab(t.name, t.make);
}

eng::Color GameBrickAssetManager::GetBrickColor(BrickColor color) const {
  // Code 1 reads entry 0 (red) and code 5 entry 4 (purple); code 0 gives -1 and falls back to
  // white.
  int i = static_cast<int>(color) - 1;
  if (i < 0 || i >= static_cast<int>(brickColors.size())) return eng::Color::White();
  return brickColors[i];
}
