#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;

// Named factories that build an object tree: the stand-in for saved object templates. The registry is
// process-wide, like the game's assets; a factory builds into the current scene.
class Templates {
 public:
  // Builds the tree under parent (or as a root when parent is null) and returns its root.
  using Factory = std::function<GameObject*(GameObject* parent)>;

  // Registers or replaces the factory for name; an empty factory removes the entry.
  static void Register(const std::string& name, Factory factory);
  static void Unregister(const std::string& name);
  static bool Has(const std::string& name);
  // The factory for name, or an empty one.
  static Factory Get(const std::string& name);
  // Builds the template named name; nullptr when there is no such template or it built nothing.
  static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
  static std::vector<std::string> Names();
  static void Clear();

 private:
  static std::unordered_map<std::string, Factory>& Map();
};

}  // namespace eng
