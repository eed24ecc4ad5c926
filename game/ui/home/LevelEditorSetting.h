#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

// The desktop level editor's setting: a folder of level files ("<N>.json") that the game plays in
// front of the shipped levels, kept under "level_files_dir" in the preferences. A folder is taken only
// when it is one; its files are read like every other level file (regular files under the cap), and a
// refused file refuses its level with one line naming it. The component sits on the editor's tool
// panel, which starts hidden.
class LevelEditorSetting : public eng::Component {
 public:
  static constexpr const char* PREF_LEVEL_FILE_DIR = "level_files_dir";
  static constexpr const char* kChooserTitle = "Choose level file folder";
  // Asks the player for a folder; nothing when the choice was cancelled.
  using FolderChooser = std::function<std::optional<std::string>(const std::string& title)>;

  // Stores the folder and plays its levels from now on; an empty path goes back to the shipped levels.
  // False, with error naming the folder, when it is not a usable folder (nothing is stored then).
  static bool SetLevelFileDir(const std::string& path, std::string& error);
  static std::string LevelFileDir();
  // Takes the stored folder into use at start-up. A folder that has gone (or is no longer one) is
  // left unused, with error saying so; the setting stays for when it comes back.
  static bool Apply(std::string& error);

  // The panel's folder button: the first chosen folder is stored; a cancelled choice stores nothing.
  static bool ChooseLevelFileDir(const FolderChooser& chooser, std::string& error);
  // The panel's jump button: the level-jump dialog.
  void JumpLevel();

 protected:
  void Awake() override;
};
