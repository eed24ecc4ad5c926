/*
 * Gives the handlers their shared lookups, the stock from the currency manager and the argument
 * from the props table; a missing table or row ends as an empty argument, not a crash.
 */
#include "game/meta/prop/PropHandleBase.h"

#include "game/framework/table/Table.h"
#include "game/meta/CurrencyManager.h"
#include "game/meta/prop/PropModel.h"

int PropHandleBase::Stock(int id) { return CurrencyManager::Instance().PropByID(id); }

const PropModel* PropHandleBase::Model(int id) {
  auto table = Table<PropModel>::Ins();
  return table ? table->GetModel(id) : nullptr;
}

std::optional<int> PropHandleBase::Arg(int id, int lo, int hi) {
  const PropModel* m = Model(id);
  if (!m) return std::nullopt;
  return m->ArgInt(lo, hi);
}
