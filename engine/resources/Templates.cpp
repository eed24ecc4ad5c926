/*
 * Keeps one table from names to factory functions; instantiating looks a name up and runs a copy
 * of its factory.
 */
#include "engine/resources/Templates.h"

#include <algorithm>

namespace eng {

std::unordered_map<std::string, Templates::Factory>& Templates::Map() {
  // Built on first use, so a registration made during another source file's static initialisation
  // already finds a working map.
  static std::unordered_map<std::string, Factory> map;
  return map;
}

void Templates::Register(const std::string& name, Factory factory) {
  if (!factory) {
    Map().erase(name);
    return;
  }
  Map()[name] = std::move(factory);
}

void Templates::Unregister(const std::string& name) { Map().erase(name); }

bool Templates::Has(const std::string& name) { return Map().count(name) != 0; }

Templates::Factory Templates::Get(const std::string& name) {
  auto it = Map().find(name);
  return it == Map().end() ? Factory{} : it->second;
}

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
  // Copy: a factory may register further templates while it builds.
  Factory f = Get(name);
  return f ? f(parent) : nullptr;
}

std::vector<std::string> Templates::Names() {
  std::vector<std::string> out;
  for (auto& [k, v] : Map()) out.push_back(k);
  // The hash map iterates in no defined order, so sorting gives callers a stable list.
  std::sort(out.begin(), out.end());
  return out;
}

void Templates::Clear() { Map().clear(); }

}  // namespace eng
