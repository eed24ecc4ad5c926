/*
 * Loads and binds the prop table at launch, turning a CsvError into false plus its message; other
 * exceptions pass through.
 */
#include "game/framework/table/TableSetter.h"

#include "game/framework/table/Table.h"
#include "game/meta/prop/PropModel.h"

bool TableSetter::BindAll(const eng::TextResources& resources, std::string& error) {
  try {
    Table<PropModel>::BindTable(Table<PropModel>::Load(resources));
  } catch (const CsvError& e) {
    error = e.what();
    return false;
  }
  return true;
}

void TableSetter::UnBindAll() { Binder::UnBind<Table<PropModel>>(); }
