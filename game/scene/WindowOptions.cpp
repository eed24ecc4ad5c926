/*
 * Turns the window's arguments into one checked set of options, or into one error line. Parse
 * looks only at the text, while CheckPaths touches the disk and may create the data folder, so it
 * belongs after a successful Parse. Usage is built from the same dialog list that Parse checks
 * names against.
 */
#include "game/scene/WindowOptions.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/ArgReader.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileAccess.h"
#include "game/ui/dialogs/GameDialogPreview.h"

std::optional<WindowOptions> WindowOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  WindowOptions o;
  eng::ArgReader reader(args);
  while (reader.Next()) {
    const std::string a = reader.name();
    // An empty value is refused because an empty dataDir or assets already means that the option
    // was not given.
    auto folder = [&](std::string& into) {
      auto v = reader.Value();
      if (!v || v->empty()) {
        error = a + " needs a folder";
        return false;
      }
      into = *v;
      return true;
    };
    // Only what follows is skipped: arguments before this one have been checked already. So
    // "--help --bogus" shows the help, while "--bogus --help" fails on the first word.
    if (a == "--help" || a == "--version") {
      if (reader.hasInlineValue()) {
        error = a + " takes no value";
        return std::nullopt;
      }
      (a == "--help" ? o.help : o.version) = true;
      return o;
    } else if (a == "--data-dir") {
      if (!folder(o.dataDir)) return std::nullopt;
    } else if (a == "--assets") {
      if (!folder(o.assets)) return std::nullopt;
    } else if (a == "--level-dir") {
      // An empty value is allowed here, unlike in folder(). It sets levelDir to an empty string,
      // which asks for the shipped levels, while an unset levelDir changes nothing.
      auto v = reader.Value();
      if (!v) {
        error = "--level-dir needs a folder (or \"\" for the shipped levels)";
        return std::nullopt;
      }
      o.levelDir = *v;
    } else if (a == "--dialog") {
      auto v = reader.Value();
      if (!v) {
        error = "--dialog needs a dialog name";
        return std::nullopt;
      }
      const auto names = GameDialogPreview::Names();
      // The name must match exactly, so a mistyped one stops here and not after the game has
      // started.
      if (std::find(names.begin(), names.end(), *v) == names.end()) {
        error = "--dialog: no dialog named '" + *v + "' (brickball --help lists them)";
        return std::nullopt;
      }
      o.dialog = *v;
    } else {
      // The application's options are tried last, so a name handled above is never offered to
      // them.
      switch (o.app.ParseOption(reader, error)) {
        case eng::AppOptions::Match::Taken: break;
        // The parser was given error to fill in, so its message is passed on unchanged.
        case eng::AppOptions::Match::Bad: return std::nullopt;
        case eng::AppOptions::Match::NotMine:
          error = std::string(eng::ArgReader::IsOption(a) ? "unknown option '" : "unexpected argument '") + a +
                  "' (brickball --help lists the options)";
          return std::nullopt;
      }
    }
  }
  // Runs once the loop has read everything, so the order of the options does not matter to it.
  if (!o.app.Check(error)) return std::nullopt;
  return o;
}

bool WindowOptions::CheckPaths(std::string& error) const {
  // The data folder is made now: a folder that cannot hold the saves must stop the game before the
  // player plays progress that is never kept.
  if (!dataDir.empty() && !eng::FileAccess::PrepareFolder(dataDir, error)) {
    error = "--data-dir " + error;
    return false;
  }
  // The variable counts only when --data-dir is absent, and a variable set to nothing counts as
  // not set. The message then names the variable, so the player knows which setting to change.
  const char* env = std::getenv(eng::DataFolder::kEnvVar);
  if (dataDir.empty() && env && *env && !eng::FileAccess::PrepareFolder(env, error)) {
    error = std::string(eng::DataFolder::kEnvVar) + " " + error;
    return false;
  }
  // The assets and level folders are only checked, not prepared like the data folder, since the
  // game reads from them.
  if (!assets.empty() && !eng::FileAccess::CheckFolder(assets, error)) {
    error = "--assets " + error;
    return false;
  }
  // Both an unset levelDir and the empty one that goes back to the shipped levels have no folder
  // to check.
  if (levelDir && !levelDir->empty() && !eng::FileAccess::CheckFolder(*levelDir, error)) {
    error = "--level-dir " + error;
    return false;
  }
  return true;
}

std::string WindowOptions::Usage() {
  std::string dialogs;
  for (const auto& n : GameDialogPreview::Names()) dialogs += " " + n;
  return std::string("usage: brickball [options]      the game in a window\n"
                     "       brickball sim --help     the headless simulator and its options\n") +
         eng::AppOptions::Usage() +
         "  --data-dir DIR           keep the player's data in DIR (created when missing)\n"
         "  --assets DIR             read levels and tables from DIR first, then the shipped assets\n"
         "  --level-dir DIR          play the level files DIR/N.json in front of the shipped levels, from now on\n"
         "                           (--level-dir \"\" goes back to the shipped levels)\n"
         "  --dialog NAME            open one dialog over the game with sample values (NAME: see dialogs below)\n"
         "  --help                   this text\n"
         "  --version                the game's version\n"
         "environment: BRICKBALL_DATA_DIR=DIR (the data folder when --data-dir is not given)\n"
         "dialogs:" + dialogs + "\n";
}
