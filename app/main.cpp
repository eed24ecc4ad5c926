/*
 * Starts the program in one of two modes: a first argument of "sim" runs the simulator on the
 * remaining arguments, and anything else leads to the game window. Both modes parse their options
 * first; bad options end with a message on stderr and status 2, while help and version print to
 * stdout and return 0. A failed Init or a standard exception gives status 1.
 */
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/storage/DataFolder.h"
#include "game/framework/GameResources.h"
#include "game/framework/table/TableSetter.h"
#include "game/meta/prop/PropController.h"
#include "game/scene/GameLauncher.h"
#include "game/scene/GameVersion.h"
#include "game/scene/WindowOptions.h"
#include "game/sim/Simulator.h"
#include "game/ui/dialogs/GameDialogPreview.h"

namespace {

int Simulate(std::vector<std::string> args) {
  std::string error;
  auto options = SimOptions::Parse(args, error);
  if (!options) {
    std::cerr << "brickball sim: " << error << "\n";
    return 2;
  }
  if (options->help) {
    std::cout << SimOptions::Usage();
    return 0;
  }
  if (options->version) {
    std::cout << "brickball " << kGameVersion << "\n";
    return 0;
  }
  return RunSimulator(*options, std::cout, std::cerr);
}

int Play(std::vector<std::string> args) {
  std::string error;
  auto options = WindowOptions::Parse(args, error);
  // Paths are checked only when the game will really start, so help and version work even with a
  // bad path. Clearing the options sends a failed check through the same error exit as a failed
  // parse.
  if (options && !options->help && !options->version && !options->CheckPaths(error)) options.reset();
  if (!options) {
    std::fprintf(stderr, "brickball: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(WindowOptions::Usage().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("brickball %s\n", kGameVersion);
    return 0;
  }
  if (!options->dataDir.empty()) eng::DataFolder::Set(options->dataDir);
  // The tables are bound once, before the window opens: a bad table is refused up front.
  GameResources::Text().SetOverlay(options->assets);
  if (!TableSetter::BindAll(GameResources::Text(), error)) {
    std::fprintf(stderr, "brickball: %s\n", error.c_str());
    return 2;
  }
  PropController::RegisterDefaultHandlers();
  eng::Application app(options->app);
  if (!app.Init()) return 1;
  GameLauncher::Launch(app, options->assets, options->levelDir);
  if (!options->dialog.empty()) GameDialogPreview::Open(options->dialog);
  return app.Run();
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever goes wrong, the player gets one line and an exit status, never an abort.
  try {
    // Skips the program name and the word "sim"; the call below skips only the program name.
    if (argc > 1 && std::strcmp(argv[1], "sim") == 0) return Simulate({argv + 2, argv + argc});
    return Play({argv + 1, argv + argc});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brickball: %s\n", e.what());
    return 1;
  }
}
