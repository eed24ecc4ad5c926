#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

// What one bound type K resolves to, per name: a ready object, or a factory that makes one. A name
// marked single keeps the first object its factory made. Factories are registered explicitly (To<V>()
// for a default-constructed V), so no construction needs reflection.
class BindingBase {
 public:
  virtual ~BindingBase() = default;
};

template <class K>
class Binding : public BindingBase {
 public:
  static constexpr const char* NONE_NAME = "NONE_NAME";
  using Factory = std::function<std::shared_ptr<K>()>;

  // The default name yields this object.
  Binding& To(std::shared_ptr<K> val) {
    Entry e;
    e.object = std::move(val);
    entries_[NONE_NAME] = std::move(e);
    return *this;
  }
  // The default name makes a new V (a K) each time it is asked, unless it is marked single.
  template <class V = K>
    requires std::is_base_of_v<K, V>
  Binding& To() {
    return ToFactory([] { return std::static_pointer_cast<K>(std::make_shared<V>()); });
  }
  Binding& ToFactory(Factory make) {
    Entry e;
    e.make = std::move(make);
    entries_[NONE_NAME] = std::move(e);
    return *this;
  }
  // Moves the default entry to `name`; without one, `name` makes a K.
  Binding& ToName(const std::string& name) {
    auto it = entries_.find(NONE_NAME);
    if (it != entries_.end()) {
      Entry e = std::move(it->second);
      entries_.erase(it);
      entries_[Key(name)] = std::move(e);
    } else if constexpr (std::is_default_constructible_v<K>) {
      Entry e;
      e.make = [] { return std::make_shared<K>(); };
      entries_[Key(name)] = std::move(e);
    }
    return *this;
  }
  Binding& ToSingle(const std::string& name = NONE_NAME) {
    if (!allSingle_) singles_.insert(Key(name));
    return *this;
  }
  Binding& ToSingleForAll() {
    allSingle_ = true;
    singles_.clear();
    return *this;
  }
  Binding& UnBind(const std::string& name) {
    entries_.erase(Key(name));
    singles_.erase(Key(name));
    return *this;
  }
  Binding& UnBindAll() {
    entries_.clear();
    singles_.clear();
    allSingle_ = false;
    return *this;
  }

  // The object for `name` (empty: the default name), or null when nothing is bound under it.
  std::shared_ptr<K> GetInstance(const std::string& name) {
    auto it = entries_.find(Key(name));
    if (it == entries_.end()) return nullptr;
    if (it->second.object || !it->second.make) return it->second.object;
    std::shared_ptr<K> made = it->second.make();
    // The factory may have rebound this name meanwhile: look the entry up again.
    const std::string key = Key(name);
    if (allSingle_ || singles_.contains(key)) {
      auto again = entries_.find(key);
      if (again != entries_.end()) again->second = Entry{made, nullptr};
    }
    return made;
  }

 private:
  struct Entry {
    std::shared_ptr<K> object;
    Factory make;
  };
  static std::string Key(const std::string& name) { return name.empty() ? NONE_NAME : name; }

  std::map<std::string, Entry> entries_;
  std::set<std::string> singles_;
  bool allSingle_ = false;
};
