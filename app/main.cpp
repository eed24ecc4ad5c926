#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/storage/DataFolder.h"
#include "game/scene/GameLauncher.h"
#include "game/sim/Simulator.h"
#include "game/ui/dialogs/GameDialogPreview.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "sim") == 0) {
    std::vector<std::string> args(argv + 2, argv + argc);
    std::string error;
    auto options = SimOptions::Parse(args, error);
    if (!options) {
      std::cerr << "brickball sim: " << error << "\n";
      return 2;
    }
    return RunSimulator(*options, std::cout, std::cerr);
  }
  eng::DataFolder::ApplyCommandLine(argc, argv);
  std::string assets = GameLauncher::TakeAssetsOption(argc, argv);
  std::string previewDialog = GameDialogPreview::TakeOption(argc, argv);
  eng::AppOptions options;
  std::string error;
  if (!options.Parse(argc, argv, error)) {
    std::fprintf(stderr, "brickball: %s\n", error.c_str());
    return 2;
  }
  eng::Application app(options);
  if (!app.Init()) return 1;
  GameLauncher::Launch(app, assets);
  if (!previewDialog.empty() && !GameDialogPreview::Open(previewDialog)) {
    std::fprintf(stderr, "brickball: no dialog named %s\n", previewDialog.c_str());
    return 2;
  }
  return app.Run();
}
