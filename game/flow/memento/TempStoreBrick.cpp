/*
 * Turns a brick into a JSON record of five integers and reads such a record back strictly.
 * ParseToJson copies the live brick's fields into a record and passes it to ToJson. Parse goes the
 * other way: it sends each key through ReadInt and gives up at the first failure, whose reason
 * Fail stores if the caller asked for one.
 */
#include "game/flow/memento/TempStoreBrick.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "game/board/BrickBase.h"

namespace {
// Same order as the fields array in Parse, which pairs the two by index.
constexpr const char* kKeys[] = {"x", "y", "life", "type", "color"};

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool ReadInt(const nlohmann::json& node, const char* key, int& out, std::string* error) {
  auto it = node.find(key);
  if (it == node.end()) return Fail(error, std::string("brick record: no \"") + key + "\"");
  // Unsigned values are tested first, because is_number_integer accepts them too:
  // 18446744073709551615 read as a long long would become -1 and pass the range check below.
  if (it->is_number_unsigned()) {
    const auto v = it->get<unsigned long long>();
    if (v > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
      return Fail(error, std::string("brick record: \"") + key + "\" out of range");
    out = static_cast<int>(v);
    return true;
  }
  if (!it->is_number_integer()) return Fail(error, std::string("brick record: \"") + key + "\" is not an integer");
  const auto v = it->get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return Fail(error, std::string("brick record: \"") + key + "\" out of range");
  out = static_cast<int>(v);
  return true;
}
}  // namespace

nlohmann::json TempStoreBrick::ToJson(const TempStoreBrick& r) {
  return nlohmann::json{{"x", r.x}, {"y", r.y}, {"life", r.life}, {"type", r.type}, {"color", r.color}};
}

nlohmann::json TempStoreBrick::ParseToJson(const BrickBase& brick) {
  TempStoreBrick r;
  r.x = brick.posX;
  r.y = brick.posY;
  r.life = brick.life;
  r.type = brick.data.type;
  r.color = static_cast<int>(brick.data.brickColor);
  return ToJson(r);
}

std::optional<TempStoreBrick> TempStoreBrick::Parse(const nlohmann::json& node, std::string* error) {
  if (!node.is_object()) {
    Fail(error, "brick record: not an object");
    return std::nullopt;
  }
  TempStoreBrick r;
  int* fields[] = {&r.x, &r.y, &r.life, &r.type, &r.color};
  for (int i = 0; i < 5; ++i)
    if (!ReadInt(node, kKeys[i], *fields[i], error)) return std::nullopt;
  // All five keys have been found by now, so any other size means extra keys.
  if (node.size() != 5) {
    Fail(error, "brick record: unknown key");
    return std::nullopt;
  }
  return r;
}
