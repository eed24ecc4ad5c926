#include "game/flow/memento/MementoManager.h"

void MementoManager::Memento(IMementoObject& obj) {
  if (auto m = obj.CreateMemento()) obj2Memento[&obj].push_back(std::move(m));
}

void MementoManager::ReturnMemento(IMementoObject& obj) {
  auto it = obj2Memento.find(&obj);
  if (it == obj2Memento.end() || it->second.empty()) return;
  // Off the stack before it is applied: restoring may take new snapshots or clear the store.
  std::shared_ptr<MementoBase> top = std::move(it->second.back());
  it->second.pop_back();
  obj.ReturnMemento(*top);
}

bool MementoManager::HasMemento(const IMementoObject& obj) { return Count(obj) > 0; }

int MementoManager::Count(const IMementoObject& obj) {
  auto it = obj2Memento.find(&obj);
  return it == obj2Memento.end() ? 0 : static_cast<int>(it->second.size());
}

void MementoManager::Clear(const IMementoObject& obj) {
  // The entry goes too: a later object at the same address starts with no snapshots.
  obj2Memento.erase(&obj);
}

void MementoManager::ClearAll() { obj2Memento.clear(); }
