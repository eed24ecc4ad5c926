/*
 * Reads a level from JSON text, checks it against the limits of the board, and writes a level back
 * as JSON. Parse works in stages that rely on each other: a size limit, a scan of the raw bytes,
 * the JSON parser, ReadLevel to build the data and CheckLevel to judge it. The helpers throw Fault
 * with text that locates the problem, and the public functions turn it into a LevelError naming
 * the source. Check applies the last stage alone to a level already in memory.
 */
#include "game/board/level/LevelJson.h"

#include <cmath>
#include <limits>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "game/board/level/BurrowActionInfo.h"
#include "game/board/level/ChangeColorAction.h"
#include "game/board/level/GuardBarActionInfo.h"
#include "game/board/level/LevelError.h"
#include "game/board/level/NormalZombieTileInfo.h"
#include "game/board/level/TriangleTileInfo.h"
#include "game/framework/SafeText.h"

using nlohmann::json;
using ordered_json = nlohmann::ordered_json;

namespace {

// Internal fault; Parse turns it into a LevelError with the source name.
struct Fault {
  std::string text;
};

// A value as the message shows it: scalars as written (long text cut), containers by their kind, so
// that describing a hostile value costs nothing however deep or long it is.
std::string Describe(const json& v) {
  if (v.is_array()) return "an array";
  if (v.is_object()) return "an object";
  if (v.is_string()) return SafeText::Quoted(v.get_ref<const std::string&>());
  return v.dump();
}

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// A missing key and an explicit null both give the default; any other value must be whole and fit
// an int. 3.0 reads as 3, while 3.5, the string "3" and 2147483648 drop out of their branches to
// the throw at the end.
int ReadInt(const json& obj, const char* key, int def, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return def;
  // The library also answers true to is_number_integer for unsigned values, so this case must come
  // first: a number above the signed 64-bit range would turn negative when read as long long.
  if (it->is_number_unsigned()) {
    if (it->get<unsigned long long>() <= static_cast<unsigned long long>(kIntMax)) return it->get<int>();
  } else if (it->is_number_integer()) {
    const long long v = it->get<long long>();
    if (v >= kIntMin && v <= kIntMax) return static_cast<int>(v);
  } else if (it->is_number_float()) {
    // Range first: converting a double outside int's range is undefined.
    const double d = it->get<double>();
    if (d >= kIntMin && d <= kIntMax && d == std::floor(d)) return static_cast<int>(d);
  }
  throw Fault{where + "\"" + key + "\" must be a 32-bit whole number, not " + Describe(*it)};
}

// Both ends are included. A lo of kIntMin means there is no lower limit, and the message then says
// "at most 5" instead of printing the lowest int.
void CheckRange(int value, int lo, int hi, const std::string& what, const std::string& where) {
  if (value >= lo && value <= hi) return;
  throw Fault{where + what + " must be " + (lo == kIntMin ? "at most " + std::to_string(hi)
                                                          : std::to_string(lo) + " to " + std::to_string(hi)) +
              ", not " + std::to_string(value)};
}

// Nesting depth, string lengths and the number of values, measured on the bytes before the parser
// builds anything: a value nested a hundred thousand deep would exhaust the stack of every recursive
// walk over it, and millions of empty objects would take hundreds of megabytes to hold.
void ScanText(const std::string& text) {
  int depth = 0;
  // Counts commas and opening brackets. For [1,2] that makes 2, against 3 values with the array
  // itself; in well-formed text the count trails the true number by at most one. Malformed text
  // may pass this scan and is left for the parser to refuse.
  std::size_t values = 0;
  bool inString = false;
  std::size_t stringStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Jumps over the escaped byte, so an escaped quote does not end the string, and the second
      // of two backslashes does not escape the quote after it.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      // The n-th byte of the content lies n bytes past the opening quote, so exactly
      // kMaxStringBytes are allowed. Bytes count as written: an escape such as \n counts as two.
      if (inString && i - stringStart > LevelJson::kMaxStringBytes)
        throw Fault{"a string longer than " + std::to_string(LevelJson::kMaxStringBytes) + " bytes at byte " +
                    std::to_string(stringStart)};
      continue;
    }
    if (c == '"') {
      inString = true;
      stringStart = i;
    } else if (c == '[' || c == '{') {
      if (++depth > LevelJson::kMaxNesting)
        throw Fault{"nested deeper than " + std::to_string(LevelJson::kMaxNesting) + " levels"};
    } else if (c == ']' || c == '}') {
      --depth;
    }
    // Every value but the first of its container follows a comma; every container opens once.
    if ((c == ',' || c == '[' || c == '{') && ++values > LevelJson::kMaxValues)
      throw Fault{"more than " + std::to_string(LevelJson::kMaxValues) + " values"};
  }
}

// Takes a member name or a code. A name or number that matches no member leaves its branch and
// reaches the last throw; a value of another type, such as a bool or a fraction, is refused for
// its type.
template <class E>
E ReadEnumValue(const json& v, const std::string& what) {
  if (v.is_string()) {
    if (auto e = EnumFromName<E>(v.get_ref<const std::string&>())) return *e;
  } else if (v.is_number_unsigned()) {
    // Tested before the conversion to long long, where 18446744073709551615 would wrap to -1 and
    // be looked up as that code.
    if (v.get<unsigned long long>() <= static_cast<unsigned long long>(kIntMax))
      if (auto e = EnumFromCode<E>(v.get<long long>())) return *e;
  } else if (v.is_number_integer()) {
    if (auto e = EnumFromCode<E>(v.get<long long>())) return *e;
  } else {
    throw Fault{what + " must be a member name or code, not " + Describe(v)};
  }
  throw Fault{what + " has no member " + Describe(v)};
}

// Only a missing key or a null gives the default; a misspelt name is a fault, so it cannot slip
// through as the default member.
template <class E>
E ReadEnum(const json& obj, const char* key, E def, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return def;
  return ReadEnumValue<E>(*it, where + "\"" + key + "\"");
}

std::string KindOf(const json& obj, const std::string& where) {
  auto it = obj.find("$type");
  if (it == obj.end() || !it->is_string()) throw Fault{where + "extension without a \"$type\" name"};
  std::string name = it->get<std::string>();
  // Writers that qualify the name ("Namespace.Kind, Assembly") are accepted by the kind's own name.
  if (auto comma = name.find(','); comma != std::string::npos) name.resize(comma);
  // The part after the comma has to be gone by now, since it may hold dots too:
  // "A.B.GuardBarActionInfo, C.D" comes down to "GuardBarActionInfo". A plain name passes
  // unchanged.
  if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
  return name;
}

void RequireObject(const json& v, const std::string& what) {
  if (!v.is_object()) throw Fault{what + " must be a JSON object, not " + Describe(v)};
}

// Builds the record its "$type" names. Whether that record suits the zombie's zombieActionType is
// settled later, in CheckKind, once both have been read.
std::unique_ptr<ZombieActionBaseInfo> ReadAction(const json& obj, const std::string& where) {
  RequireObject(obj, where + "\"zombieActionBaseInfo\"");
  const std::string kind = KindOf(obj, where);
  if (kind == "GuardBarActionInfo") {
    auto a = std::make_unique<GuardBarActionInfo>();
    a->type = ReadEnum(obj, "type", GuardBarType::Bottom, where);
    return a;
  }
  if (kind == "BurrowActionInfo") {
    auto a = std::make_unique<BurrowActionInfo>();
    a->initState = ReadInt(obj, "initState", 0, where);
    return a;
  }
  if (kind == "ChangeColorAction") return std::make_unique<ChangeColorAction>();
  throw Fault{where + "unknown zombie action " + SafeText::Quoted(kind)};
}

std::unique_ptr<InterfaceEntity> ReadEntity(const json& obj, const std::string& where) {
  RequireObject(obj, where + "\"interfaceEntity\"");
  const std::string kind = KindOf(obj, where);
  if (kind == "TriangleTileInfo") {
    auto e = std::make_unique<TriangleTileInfo>();
    e->triangleType = ReadEnum(obj, "triangleType", TriangleType::BL, where);
    return e;
  }
  if (kind == "NormalZombieTileInfo") {
    auto e = std::make_unique<NormalZombieTileInfo>();
    e->zombieActionType = ReadEnum(obj, "zombieActionType", ZombieActionType::None, where);
    // An absent or null record leaves the pointer null, which CheckKind accepts only for action
    // kinds that need no record.
    if (auto it = obj.find("zombieActionBaseInfo"); it != obj.end() && !it->is_null())
      e->zombieActionBaseInfo = ReadAction(*it, where);
    return e;
  }
  throw Fault{where + "unknown extension " + SafeText::Quoted(kind)};
}

// Reads one entry and, by recursion, its sub-bricks. The caller's `entries` counter is shared by
// all bricks of the level and raised before the entry is built, so nested entries use up the same
// kMaxEntries as top-level ones. Types are checked here; kinds, ranges and cells are left to
// CheckLevel.
BrickData ReadBrick(const json& obj, const std::string& where, int depth, int& entries) {
  if (!obj.is_object()) throw Fault{where + "entry must be a JSON object, not " + Describe(obj)};
  if (++entries > LevelJson::kMaxEntries)
    throw Fault{"more than " + std::to_string(LevelJson::kMaxEntries) + " brick entries, sub-bricks included"};
  BrickData b;
  // The default -1 lets CheckKind report a missing kind rather than an unknown one.
  b.type = ReadInt(obj, "type", -1, where);
  b.x = ReadInt(obj, "x", 0, where);
  b.y = ReadInt(obj, "y", 0, where);
  b.life = ReadInt(obj, "life", 0, where);
  b.sizeX = ReadInt(obj, "sizeX", 0, where);
  b.sizeY = ReadInt(obj, "sizeY", 0, where);
  b.brickColor = ReadEnum(obj, "brickColor", BrickColor::None, where);
  b.triangleType = ReadEnum(obj, "triangleType", TriangleType::BL, where);
  if (auto it = obj.find("interfaceEntity"); it != obj.end() && !it->is_null())
    b.interfaceEntity = ReadEntity(*it, where);
  if (auto it = obj.find("subBrick"); it != obj.end() && !it->is_null()) {
    // A top-level entry has depth 0, so one chain may hold exactly kMaxSubBrickDepth sub-bricks.
    // The limit also bounds the recursion here and in the other functions that walk a chain.
    if (depth >= LevelJson::kMaxSubBrickDepth)
      throw Fault{where + "sub-bricks nested deeper than " + std::to_string(LevelJson::kMaxSubBrickDepth)};
    b.subBrick = std::make_unique<BrickData>(ReadBrick(*it, where + "sub-brick: ", depth + 1, entries));
  }
  return b;
}

// Prefix for faults found once the entry has been read, such as "brick 3 (x 2, y 5): ". While
// reading, the position is not known yet and ReadLevel passes the index alone.
std::string Where(std::size_t i, const BrickData& b) {
  return "brick " + std::to_string(i) + " (x " + std::to_string(b.x) + ", y " + std::to_string(b.y) + "): ";
}

// Kind and extensions of one entry and its chain of sub-entries.
void CheckKind(const BrickData& b, const std::string& where) {
  if (!IsKnownBrickType(b.type)) {
    throw Fault{where + (b.type == -1 ? std::string("no brick kind (\"type\" missing)")
                                      : "unknown brick kind " + std::to_string(b.type))};
  }
  if (b.Type() == BrickType::None) throw Fault{where + "brick kind 0 (None) is no brick"};
  const std::string name = b.BasicString();
  // The cast gives null both for an absent extension and for one of another type, so the two cases
  // fail alike.
  if ((b.Type() == BrickType::Triangle || b.Type() == BrickType::IronTriangle) &&
      !dynamic_cast<const TriangleTileInfo*>(b.interfaceEntity.get()))
    throw Fault{where + name + " needs a TriangleTileInfo extension"};
  // The extension is optional: a Normal brick without one skips this whole block.
  if (auto* z = dynamic_cast<const NormalZombieTileInfo*>(b.interfaceEntity.get())) {
    if (b.Type() != BrickType::Normal) throw Fault{where + "NormalZombieTileInfo on a " + name + " brick"};
    const ZombieActionBaseInfo* a = z->zombieActionBaseInfo.get();
    // Stays null for action kinds that take no record. The tests below then work both ways: a kind
    // that needs a record must have the right one, and a kind that needs none must not carry one.
    const char* expected = nullptr;
    switch (z->zombieActionType) {
      case ZombieActionType::GuardBar: expected = "GuardBarActionInfo"; break;
      case ZombieActionType::Burrow: expected = "BurrowActionInfo"; break;
      case ZombieActionType::ChangeColor: expected = "ChangeColorAction"; break;
      default: break;
    }
    // The action record picks the zombie's object, the action kind its behaviour: they must agree.
    if (expected && (!a || std::string(a->TypeName()) != expected))
      throw Fault{where + "zombie action " + std::string(EnumName(z->zombieActionType)) + " needs a " + expected +
                  (a ? std::string(", not a ") + a->TypeName() : std::string())};
    if (!expected && a)
      throw Fault{where + "zombie action record " + a->TypeName() + " without a matching zombieActionType"};
  }
  // Life is limited in both directions. The sizes have no lower limit, because Width and Height
  // count values below 1 as one cell.
  CheckRange(b.life, -LevelJson::kMaxLife, LevelJson::kMaxLife, "\"life\"", where);
  CheckRange(b.sizeX, kIntMin, LevelJson::kMaxBrickSize, "\"sizeX\"", where);
  CheckRange(b.sizeY, kIntMin, LevelJson::kMaxBrickSize, "\"sizeY\"", where);
  // The prefix grows by one "sub-brick: " per step down the chain, so the message shows how deep
  // the fault lies.
  if (b.subBrick) CheckKind(*b.subBrick, where + "sub-brick: ");
}

int CountEntries(const BrickData& b) {
  int n = 0;
  for (const BrickData* e = &b; e; e = e->subBrick.get()) ++n;
  return n;
}

// Throws at the first fault and returns quietly when there is none. The limits on counts repeat
// those of ReadLevel because Check also brings in levels that were never read from text. Totals
// are tested before the loop over cells, which keeps its work bounded.
void CheckLevel(const LevelData& level) {
  if (level.width < 1 || level.width > LevelJson::kMaxColumns)
    throw Fault{"board width must be 1 to " + std::to_string(LevelJson::kMaxColumns) + " columns, not " +
                std::to_string(level.width)};
  if (level.height < 0 || level.height > LevelJson::kMaxRows)
    throw Fault{"board height must be 0 to " + std::to_string(LevelJson::kMaxRows) + " rows, not " +
                std::to_string(level.height)};
  // Zero and negative values pass, since the cannon starts with at least one ball whatever ballNum
  // says.
  CheckRange(level.ballNum, kIntMin, LevelJson::kMaxBalls, "\"ballNum\"", "");
  if (level.levelGoals.size() > static_cast<std::size_t>(LevelJson::kMaxGoals))
    throw Fault{"more than " + std::to_string(LevelJson::kMaxGoals) + " goals"};
  for (std::size_t i = 0; i < level.levelGoals.size(); ++i) {
    // Progress is added to; both stay small so no sum can leave int's range.
    const std::string where = "goal " + std::to_string(i) + ": ";
    CheckRange(level.levelGoals[i].targetNum, 0, LevelJson::kMaxEntries, "\"targetNum\"", where);
    CheckRange(level.levelGoals[i].targetProgress, 0, LevelJson::kMaxEntries, "\"targetProgress\"", where);
  }
  if (level.initBallColors.size() > static_cast<std::size_t>(LevelJson::kMaxBallColors))
    throw Fault{"more than " + std::to_string(LevelJson::kMaxBallColors) + " initBallColors"};
  if (level.bricks.empty()) throw Fault{"the level has no bricks"};
  if (level.bricks.size() > static_cast<std::size_t>(LevelJson::kMaxEntries))
    throw Fault{"more than " + std::to_string(LevelJson::kMaxEntries) + " brick entries"};
  int entries = 0;
  // Adds the length of each chain: a brick with two nested sub-bricks counts as 3.
  for (const BrickData& b : level.bricks) entries += CountEntries(b);
  if (entries > LevelJson::kMaxEntries)
    throw Fault{"more than " + std::to_string(LevelJson::kMaxEntries) + " brick entries, sub-bricks included"};

  // Every cell a brick covers, with the entry that covers it: the board keeps one brick per cell, so
  // a second one would be dropped from the board yet still counted in the goals.
  std::unordered_map<long long, std::size_t> owner;
  for (std::size_t i = 0; i < level.bricks.size(); ++i) {
    const BrickData& b = level.bricks[i];
    const std::string where = Where(i, b);
    CheckKind(b, where);
    // The row is not held to level.height, which serves the draw order; its upper limit is
    // kMaxRows, tested below.
    if (b.x < 0 || b.x >= level.width || b.y < 0)
      throw Fault{where + "cell lies outside the board of width " + std::to_string(level.width)};
    // The right edge itself is outside: on a board 11 wide, a brick of width 2 fits at x 9 (9 + 2
    // = 11) but not at x 10 (12). Adding in long long keeps the sum from overflowing.
    if (static_cast<long long>(b.x) + b.Width() > level.width)
      throw Fault{where + std::to_string(b.Width()) + "x" + std::to_string(b.Height()) +
                  " brick crosses the right edge of the board of width " + std::to_string(level.width)};
    if (static_cast<long long>(b.y) + b.Height() > LevelJson::kMaxRows)
      throw Fault{where + "row must be below " + std::to_string(LevelJson::kMaxRows)};
    for (int y = b.y; y < b.y + b.Height(); ++y)
      for (int x = b.x; x < b.x + b.Width(); ++x) {
        // The key is unique per cell because x is below the width, which is at most kMaxColumns.
        // try_emplace leaves an existing owner in place, so the message can name the brick that
        // came first.
        auto [it, fresh] = owner.try_emplace(static_cast<long long>(y) * LevelJson::kMaxColumns + x, i);
        if (!fresh)
          throw Fault{where + "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") already holds brick " +
                      std::to_string(it->second)};
      }
  }
}

// Fills the data without judging its values: a missing "width", for example, becomes 0 here and is
// refused by CheckLevel.
LevelData ReadLevel(const json& root) {
  RequireObject(root, "the level");
  LevelData level;
  const std::string w;
  level.shootChance = ReadInt(root, "shootChance", 0, w);
  level.ballNum = ReadInt(root, "ballNum", 0, w);
  level.obstacleNum = ReadInt(root, "obstacleNum", 0, w);
  level.elementNum = ReadInt(root, "elementNum", 0, w);
  level.width = ReadInt(root, "width", 0, w);
  level.height = ReadInt(root, "height", 0, w);
  level.gameModel = ReadEnum(root, "gameModel", EGameModel::NorLevel, w);
  level.challengeHighScore = ReadInt(root, "challengeHighScore", 0, w);
  level.levelType = ReadEnum(root, "levelType", LevelType::None, w);
  if (auto it = root.find("bricks"); it != root.end() && !it->is_null()) {
    if (!it->is_array()) throw Fault{"\"bricks\" must be an array"};
    // Tested before reserve, so an oversized array is refused before memory is set aside for it.
    // Sub-bricks are not in this number; ReadBrick adds them to `entries`.
    if (it->size() > static_cast<std::size_t>(LevelJson::kMaxEntries))
      throw Fault{"more than " + std::to_string(LevelJson::kMaxEntries) + " brick entries"};
    level.bricks.reserve(it->size());
    int entries = 0;
    for (std::size_t i = 0; i < it->size(); ++i)
      level.bricks.push_back(ReadBrick((*it)[i], "brick " + std::to_string(i) + ": ", 0, entries));
  }
  // These goals are read and checked, yet PrepareForPlay later replaces them by a count over the
  // bricks.
  if (auto it = root.find("levelGoals"); it != root.end() && !it->is_null()) {
    if (!it->is_array()) throw Fault{"\"levelGoals\" must be an array"};
    if (it->size() > static_cast<std::size_t>(LevelJson::kMaxGoals))
      throw Fault{"more than " + std::to_string(LevelJson::kMaxGoals) + " goals"};
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& g = (*it)[i];
      const std::string where = "goal " + std::to_string(i) + ": ";
      RequireObject(g, "goal " + std::to_string(i));
      Goal goal;
      goal.type = ReadEnum(g, "type", BrickType::None, where);
      goal.targetNum = ReadInt(g, "targetNum", 0, where);
      goal.targetProgress = ReadInt(g, "targetProgress", 0, where);
      level.levelGoals.push_back(goal);
    }
  }
  if (auto it = root.find("initBallColors"); it != root.end() && !it->is_null()) {
    if (!it->is_array()) throw Fault{"\"initBallColors\" must be an array"};
    if (it->size() > static_cast<std::size_t>(LevelJson::kMaxBallColors))
      throw Fault{"more than " + std::to_string(LevelJson::kMaxBallColors) + " initBallColors"};
    // The elements go straight to ReadEnumValue, so a null among them is a fault and not a
    // default.
    for (std::size_t i = 0; i < it->size(); ++i)
      level.initBallColors.push_back(ReadEnumValue<BrickColor>((*it)[i], "initBallColors[" + std::to_string(i) + "]"));
  }
  return level;
}

// Keys come out in the order they are set, as ordered_json keeps it. An absent sub-brick or
// extension is left out altogether, which ReadBrick takes the same way as null.
ordered_json WriteBrick(const BrickData& b) {
  ordered_json o;
  // Stays a number, unlike the enums below: ReadBrick reads the kind with ReadInt, which accepts
  // no names.
  o["type"] = b.type;
  o["x"] = b.x;
  o["y"] = b.y;
  o["life"] = b.life;
  o["sizeX"] = b.sizeX;
  o["sizeY"] = b.sizeY;
  o["brickColor"] = std::string(EnumName(b.brickColor));
  o["triangleType"] = std::string(EnumName(b.triangleType));
  if (b.subBrick) o["subBrick"] = WriteBrick(*b.subBrick);
  if (const InterfaceEntity* e = b.interfaceEntity.get()) {
    ordered_json x;
    // This name is what ReadEntity and ReadAction choose the class by, so TypeName must match the
    // strings they compare with. The casts then add the fields of that class; a ChangeColorAction
    // writes nothing but its name.
    x["$type"] = e->TypeName();
    if (auto* t = dynamic_cast<const TriangleTileInfo*>(e)) x["triangleType"] = std::string(EnumName(t->triangleType));
    if (auto* z = dynamic_cast<const NormalZombieTileInfo*>(e)) {
      x["zombieActionType"] = std::string(EnumName(z->zombieActionType));
      if (const ZombieActionBaseInfo* a = z->zombieActionBaseInfo.get()) {
        ordered_json ax;
        ax["$type"] = a->TypeName();
        if (auto* g = dynamic_cast<const GuardBarActionInfo*>(a)) ax["type"] = std::string(EnumName(g->type));
        if (auto* br = dynamic_cast<const BurrowActionInfo*>(a)) ax["initState"] = br->initState;
        x["zombieActionBaseInfo"] = ax;
      }
    }
    o["interfaceEntity"] = x;
  }
  return o;
}

}  // namespace

LevelData LevelJson::Parse(const std::string& text, const std::string& source) {
  json root;
  // The order of the handlers matters: parse_error and out_of_range derive from json::exception,
  // and that from std::exception, so the narrower ones come first. A LevelError thrown in one
  // handler is not caught by its neighbours.
  try {
    if (text.size() > kMaxTextBytes) throw Fault{"larger than " + std::to_string(kMaxTextBytes) + " bytes"};
    // Has to run before json::parse, since its limits protect the building of the tree.
    ScanText(text);
    root = json::parse(text);
  } catch (const Fault& f) {
    throw LevelError(source, f.text);
  } catch (const json::parse_error& e) {
    throw LevelError(source, std::string("not valid JSON: ") + e.what());
  } catch (const json::out_of_range&) {
    // A number beyond a double's range (1e400).
    throw LevelError(source, "a number is too large to read");
  } catch (const json::exception& e) {
    throw LevelError(source, std::string("not valid JSON: ") + e.what());
  } catch (const std::exception&) {
    throw LevelError(source, "cannot be read");
  }
  try {
    LevelData level = ReadLevel(root);
    CheckLevel(level);
    return level;
  } catch (const Fault& f) {
    throw LevelError(source, f.text);
  } catch (const json::exception& e) {
    throw LevelError(source, std::string("unreadable level: ") + e.what());
  } catch (const std::exception&) {
    // Nothing else may escape the reader: a harness or the game gets a refusal, never a crash.
    throw LevelError(source, "cannot be read");
  }
}

// Lets a level built or changed in code be held to the same rules as one read from text; the level
// itself is not altered.
void LevelJson::Check(const LevelData& level, const std::string& source) {
  try {
    CheckLevel(level);
  } catch (const Fault& f) {
    throw LevelError(source, f.text);
  }
}

// Writes the level as it stands, without checking it, so text from a level that breaks the rules
// is refused when parsed again. A negative indent puts everything on one line.
std::string LevelJson::Write(const LevelData& level, int indent) {
  ordered_json o;
  o["shootChance"] = level.shootChance;
  o["ballNum"] = level.ballNum;
  o["obstacleNum"] = level.obstacleNum;
  o["elementNum"] = level.elementNum;
  o["width"] = level.width;
  o["height"] = level.height;
  o["gameModel"] = std::string(EnumName(level.gameModel));
  // Set explicitly so that a level without bricks still gets an empty array; the two lists below
  // do the same.
  o["bricks"] = ordered_json::array();
  for (const auto& b : level.bricks) o["bricks"].push_back(WriteBrick(b));
  o["challengeHighScore"] = level.challengeHighScore;
  o["levelGoals"] = ordered_json::array();
  // The library turns a braced list of pairs that each start with a string into an object, so each
  // goal becomes one with three keys.
  for (const auto& g : level.levelGoals)
    o["levelGoals"].push_back(
        {{"type", std::string(EnumName(g.type))}, {"targetNum", g.targetNum}, {"targetProgress", g.targetProgress}});
  o["initBallColors"] = ordered_json::array();
  for (BrickColor c : level.initBallColors) o["initBallColors"].push_back(std::string(EnumName(c)));
  o["levelType"] = std::string(EnumName(level.levelType));
  return o.dump(indent);
}
