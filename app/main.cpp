#include <cstdio>
#include <cstring>
#include <string>

#include "app/DemoScene.h"
#include "engine/platform/Application.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "sim") == 0) {
    std::fprintf(stderr, "sim: not available yet\n");
    return 2;
  }
  eng::AppOptions options;
  std::string error;
  if (!options.Parse(argc, argv, error)) {
    std::fprintf(stderr, "brickball: %s\n", error.c_str());
    return 2;
  }
  eng::Application app(options);
  if (!app.Init()) return 1;
  BuildDemoScene(app);
  return app.Run();
}
