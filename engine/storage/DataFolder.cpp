#include "engine/storage/DataFolder.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/storage/AtomicFile.h"

namespace eng {

namespace {

std::string WithoutTrailingSeparator(std::string dir) {
  while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  return dir;
}

// Creates the folder when missing and clears what interrupted saves left in it.
void Prepare(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) std::fprintf(stderr, "warning: cannot create data folder %s: %s\n", dir.c_str(), ec.message().c_str());
  AtomicFile::RemoveStaleTemporaries(dir);
}

}  // namespace

void DataFolder::Set(const std::string& dir) {
  folder_ = dir.empty() ? std::string() : WithoutTrailingSeparator(dir);
  if (!folder_.empty()) Prepare(folder_);
}

const std::string& DataFolder::Get() {
  if (folder_.empty()) {
    folder_ = WithoutTrailingSeparator(Resolve());
    Prepare(folder_);
  }
  return folder_;
}

std::string DataFolder::PathOf(const std::string& fileName) { return Get() + "/" + fileName; }

std::string DataFolder::Resolve() {
  if (const char* env = std::getenv(kEnvVar); env && *env) return env;
  if (char* pref = SDL_GetPrefPath("", "brickball")) {
    std::string dir = pref;
    SDL_free(pref);
    if (!dir.empty()) return dir;
  }
  // No SDL preference path (no HOME, say): fall back to the working folder rather than fail.
  std::fprintf(stderr, "warning: no preference path (%s); saving under ./brickball-data\n", SDL_GetError());
  return "brickball-data";
}

}  // namespace eng
