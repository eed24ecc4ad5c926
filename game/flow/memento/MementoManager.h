#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/flow/memento/IMementoObject.h"

// The snapshot store: a stack of snapshots per photographed object, keyed by the object's identity.
// Snapshots are taken when a volley is fired and dropped at its turn end, so a stack holds at most
// the shot's two.
class MementoManager {
 public:
  // Pushes obj's snapshot of now on its stack.
  static void Memento(IMementoObject& obj);
  // Pops the top snapshot of obj and hands it back; nothing without one.
  static void ReturnMemento(IMementoObject& obj);
  static bool HasMemento(const IMementoObject& obj);
  // How many snapshots obj holds.
  static int Count(const IMementoObject& obj);
  static void Clear(const IMementoObject& obj);
  static void ClearAll();

 private:
  static inline std::unordered_map<const IMementoObject*, std::vector<std::shared_ptr<MementoBase>>> obj2Memento;
};
