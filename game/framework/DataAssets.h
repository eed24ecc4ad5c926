#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

// The game's data assets by resource path ("Asset/BallSpeciesManager" …): each path has a loader that
// builds the asset. A path without a loader, or one whose loader gives nothing, is a missing asset.
class DataAssets {
 public:
  template <class T>
  static void Register(const std::string& path, std::function<std::unique_ptr<T>()> loader) {
    if (!loader) {
      Map().erase(path);
      return;
    }
    Map().insert_or_assign(path, Entry{std::type_index(typeid(T)), [loader = std::move(loader)]() -> std::shared_ptr<void> {
                          return std::shared_ptr<T>(loader());
                        }});
  }
  static void Unregister(const std::string& path) { Map().erase(path); }
  static bool Has(const std::string& path) { return Map().count(path) != 0; }

  // Builds the asset at path when it is registered as a T; null otherwise.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    auto it = Map().find(path);
    if (it == Map().end() || it->second.type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(it->second.load());
  }

 private:
  struct Entry {
    std::type_index type;
    std::function<std::shared_ptr<void>()> load;
  };
  static std::unordered_map<std::string, Entry>& Map() {
    static std::unordered_map<std::string, Entry> map;
    return map;
  }
};
