/*
 * Trims the argument's text and parses it into an int within the caller's bounds.
 */
#include "game/meta/prop/PropModel.h"

#include "engine/platform/DecimalNumber.h"

std::optional<int> PropModel::ArgInt(int lo, int hi) const {
  auto v = eng::DecimalNumber::Whole(CsvText::Trim(arg), lo, hi);
  if (!v) return std::nullopt;
  return static_cast<int>(*v);
}
