#pragma once
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"

// JSON conversion of game records (level files, the level record) through nlohmann::json; T needs
// to_json/from_json. Parse and conversion errors throw nlohmann::json::exception.
class FileUtils {
 public:
  template <class T>
  static T ParseToObject(const std::string& json) {
    return nlohmann::json::parse(json).get<T>();
  }

  template <class T>
  static std::string ParseToJson(const T& data) {
    return nlohmann::json(data).dump();
  }

  // Indented JSON and a line break, written atomically over `path`. False when the write failed.
  template <class T>
  static bool SaveJsonFile(const std::string& path, const T& data) {
    return eng::AtomicFile::Write(path, nlohmann::json(data).dump(2) + "\n");
  }

  // nullopt when the file does not exist. A file that is not valid JSON for T, or that is refused (not a
  // regular file, too large), is moved aside with a warning and also gives nullopt, so the caller starts
  // from defaults instead of failing.
  template <class T>
  static std::optional<T> LoadObjectToFile(const std::string& path) {
    const eng::AtomicFile::Contents file = eng::AtomicFile::Load(path);
    if (file.status == eng::AtomicFile::ReadStatus::Refused) eng::AtomicFile::MoveAside(path, file.problem);
    if (file.status != eng::AtomicFile::ReadStatus::Read) return std::nullopt;
    try {
      return ParseToObject<T>(file.bytes);
    } catch (const std::exception& e) {
      eng::AtomicFile::MoveAside(path, e.what());
      return std::nullopt;
    }
  }

  // Whether a text resource exists under the game's resource path (no extension, as resources are
  // named): looks for the path itself and for .json, .txt and .csv files under the resource root.
  static bool FileExists(const std::string& resourcePath);
  static void SetResourceRoot(const std::string& root);
  static const std::string& ResourceRoot();

 private:
  static inline std::string resourceRoot_;
};
