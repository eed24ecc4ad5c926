#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "game/framework/EnumInfo.h"

// What using a prop came to. Only Finish takes one from the stock.
enum class EPropUseState : int {
  Finish = 0,       // the prop took effect
  NotHandler = 1,   // no handler serves the id
  PropLack = 2,     // the stock is empty
  RepeatUse = 3,    // the prop is in effect already
  ContextError = 4, // no cannon, the cannon is busy, or nothing for the prop to act on
  ArgError = 5,     // the table's argument for the prop is not a usable whole number
};

template <>
struct EnumInfo<EPropUseState> {
  using E = EPropUseState;
  static constexpr std::array<std::pair<E, std::string_view>, 6> members{{{E::Finish, "Finish"},
                                                                          {E::NotHandler, "NotHandler"},
                                                                          {E::PropLack, "PropLack"},
                                                                          {E::RepeatUse, "RepeatUse"},
                                                                          {E::ContextError, "ContextError"},
                                                                          {E::ArgError, "ArgError"}}};
};
