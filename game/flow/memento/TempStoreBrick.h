#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

class BrickBase;

// The compact record of a brick kept when a game's behaviour is recorded: its cell, life, kind and
// colour. In JSON an object of exactly the integer keys "x", "y", "life", "type" and "color".
class TempStoreBrick {
 public:
  int x = 0, y = 0, life = 0, type = 0, color = 0;

  static nlohmann::json ParseToJson(const BrickBase& brick);
  static nlohmann::json ToJson(const TempStoreBrick& record);
  // The record of such an object; nothing (and error says why, in one line) when a key is missing,
  // is not an integer within int's range, or the object holds other keys.
  static std::optional<TempStoreBrick> Parse(const nlohmann::json& node, std::string* error = nullptr);

  bool operator==(const TempStoreBrick&) const = default;
};
