#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/TextResources.h"
#include "game/framework/bind/Binder.h"
#include "game/framework/csv/CsvHelper.h"
#include "game/framework/table/ITable.h"
#include "game/framework/table/TableSetter.h"

// A read-only table of rows of T, indexed by key. Keys that occur once give their row; a key that
// occurs more than once gives the list of its rows in file order, and no single row.
template <ITable T>
class Table {
 public:
  using Key = std::decay_t<decltype(std::declval<const T&>().GetKey())>;

  explicit Table(std::vector<T> rows) : data_(std::move(rows)) {
    for (std::size_t i = 0; i < data_.size(); ++i) {
      const Key k = data_[i].GetKey();
      if (auto list = key2TList_.find(k); list != key2TList_.end()) {
        list->second.push_back(&data_[i]);
      } else if (auto single = key2T_.find(k); single != key2T_.end()) {
        key2TList_[k] = {single->second, &data_[i]};
        key2T_.erase(single);
      } else {
        key2T_[k] = &data_[i];
      }
    }
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // The bound table (TableSetter::BindAll), or null before it is bound.
  static std::shared_ptr<Table> Ins() { return Binder::GetInstance<Table>(); }

  // The resource name of the table: "CSV/<table name>".
  static std::string ResourceName() { return std::string(TableSetter::Path) + "/" + T::kTableName; }
  // Reads the table from the resources; throws CsvError naming it when it is missing or bad.
  static std::shared_ptr<Table> Load(const eng::TextResources& resources) {
    const std::string name = ResourceName();
    std::string why;
    auto text = resources.Load(name, &why);
    if (!text) throw CsvError(why.empty() ? name + ": not found" : why);
    if (text->rfind("\xEF\xBB\xBF", 0) == 0) text->erase(0, 3);
    return std::make_shared<Table>(CsvHelper::ReadContent<T>(*text, '#', name));
  }

  const std::vector<T>& Data() const { return data_; }
  // The row whose key occurs exactly once, else null.
  const T* GetModel(const Key& k) const {
    auto it = key2T_.find(k);
    return it == key2T_.end() ? nullptr : it->second;
  }
  // The rows of a key that occurs more than once, in file order; null for any other key.
  const std::vector<const T*>* GetAllModel(const Key& k) const {
    auto it = key2TList_.find(k);
    return it == key2TList_.end() ? nullptr : &it->second;
  }
  // Every row: those of single keys in file order, then the lists of repeated keys.
  std::vector<const T*> GetAllModel() const {
    std::vector<const T*> out;
    for (const T& row : data_)
      if (GetModel(row.GetKey()) == &row) out.push_back(&row);
    std::vector<Key> repeated;
    for (const T& row : data_) {
      const Key k = row.GetKey();
      if (key2TList_.contains(k) && std::find(repeated.begin(), repeated.end(), k) == repeated.end()) {
        repeated.push_back(k);
        for (const T* r : key2TList_.at(k)) out.push_back(r);
      }
    }
    return out;
  }

  // Binds `table` as the one table of T, cached for every later Ins().
  static void BindTable(std::shared_ptr<Table> table) { Binder::Bind<Table>().UnBindAll().To(std::move(table)).ToSingle(); }

 private:
  std::vector<T> data_;
  std::map<Key, const T*> key2T_;
  std::map<Key, std::vector<const T*>> key2TList_;
};
