#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"

// The window's command line: the application's options plus the game's own. Anything else is refused.
struct WindowOptions {
  eng::AppOptions app;
  std::string dataDir;  // the player's data folder; "" for the automatic choice
  std::string assets;   // a folder searched before the shipped assets; "" for none
  std::string dialog;   // a dialog to open with sample values; "" for none
  // --level-dir: a folder of level files played in front of the shipped ones, kept for later starts
  // ("" goes back to the shipped levels); unset leaves the stored setting as it is.
  std::optional<std::string> levelDir;
  bool help = false;
  bool version = false;

  // Reads the arguments after the program name. On a bad one returns nothing with error set to one
  // line naming it. --help and --version are answered at once, without checking the rest.
  static std::optional<WindowOptions> Parse(const std::vector<std::string>& args, std::string& error);
  // The folder checks, before anything starts: the data folder (--data-dir, else BRICKBALL_DATA_DIR when
  // set) is made and usable, the assets folder exists (Parse has checked that the screenshot can be
  // written). False with error set otherwise.
  bool CheckPaths(std::string& error) const;
  // The text of --help: every option, one line each.
  static std::string Usage();
};
