#pragma once
#include <optional>
#include <vector>

#include "game/meta/prop/EPropUseState.h"

struct PropModel;

// One prop's rules: whether it can be used now and what it does. Handlers never change the stock;
// the prop button takes one after Finish.
class PropHandleBase {
 public:
  virtual ~PropHandleBase() = default;
  // The prop ids this handler serves.
  virtual const std::vector<int>& HandleId() const = 0;
  virtual EPropUseState Handle(int id) = 0;
  // Whether the prop is in effect now.
  virtual bool Using(int id) const = 0;
  virtual const char* Name() const = 0;

 protected:
  static int Stock(int id);
  // The prop's row of the bound table, or null.
  static const PropModel* Model(int id);
  // The row's argument as a whole number from lo to hi, or nothing (no row, or not such a number).
  static std::optional<int> Arg(int id, int lo, int hi);
};
