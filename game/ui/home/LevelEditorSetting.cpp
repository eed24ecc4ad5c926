/*
 * Keeps the level folder in two places: the stored preference, and LevelSource::levelFolder, which
 * is the one in use. SetLevelFileDir checks a path and writes both, Apply brings the stored one
 * into use, and ChooseLevelFileDir hands a chosen folder to SetLevelFileDir.
 */
#include "game/ui/home/LevelEditorSetting.h"

#include "engine/core/GameObject.h"
#include "engine/storage/FileAccess.h"
#include "game/flow/LevelSource.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/ui/dialogs/GameDialogTemplates.h"
#include "game/ui/dialogs/JumpLevelDialog.h"

bool LevelEditorSetting::SetLevelFileDir(const std::string& path, std::string& error) {
  // An empty path skips the check and clears both places.
  if (!path.empty() && !eng::FileAccess::CheckFolder(path, error)) {
    error = "level folder " + error;
    return false;
  }
  CPlayerPrefs::SetString(PREF_LEVEL_FILE_DIR, path);
  CPlayerPrefs::Save();
  LevelSource::levelFolder = path;
  return true;
}

std::string LevelEditorSetting::LevelFileDir() { return CPlayerPrefs::GetString(PREF_LEVEL_FILE_DIR, ""); }

bool LevelEditorSetting::Apply(std::string& error) {
  // Cleared first, so either early return leaves no folder in use.
  LevelSource::levelFolder.clear();
  const std::string dir = LevelFileDir();
  if (dir.empty()) return true;
  if (!eng::FileAccess::CheckFolder(dir, error)) {
    error = "level folder " + error + "; playing the shipped levels";
    return false;
  }
  LevelSource::levelFolder = dir;
  return true;
}

bool LevelEditorSetting::ChooseLevelFileDir(const FolderChooser& chooser, std::string& error) {
  if (!chooser) return false;
  const std::optional<std::string> chosen = chooser(kChooserTitle);
  // Returns false with error untouched, which tells a cancelled choice from a refused folder.
  if (!chosen || chosen->empty()) return false;
  return SetLevelFileDir(*chosen, error);
}

void LevelEditorSetting::JumpLevel() {
  GameDialogTemplates::EnsureRegistered();
  JumpLevelDialog::ShowDialog();
}

void LevelEditorSetting::Awake() { gameObject()->SetActive(false); }
