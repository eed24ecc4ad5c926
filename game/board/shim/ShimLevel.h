/*
 * Holds a level as bricks and goals, and offers lookups over them. A BrickData owns its nested
 * brick and its extension, so copying one copies the whole chain. PrefabAsset asks the extension
 * for a template name first and falls back to the type's name. TransToDictionary indexes bricks by
 * row, then column, with pointers into the caller's vector, which must outlive the view and not be
 * resized meanwhile.
 */
#pragma once
// Stand-in for the level data of the level branch (same names and shapes); removed at the merge.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// BrickData::type stores these numbers as a plain int and Type() casts it back, so renumbering a
// member changes what a stored type means.
enum class BrickType : int {
  None = 0, Normal = 1, Triangle = 2, Iron = 3, AddBall = 4, BombMonster = 5, HorLaser = 6, VerLaser = 7,
  CrossLaser = 8, Nail = 9, Scattering = 10, Big1 = 11, CureBrick = 12, IceMonster = 13, Burrow = 14,
  CoinMonster = 15, ShieldMonster = 16, DevouringShieldMonster = 17, Ghost = 18, Bomb = 19, WoodBlock = 20,
  RotateBrick = 21, Lightning = 22, Portal = 23, RotatingCannon = 24, CrossRotatingBrick = 25,
  HorFirecracker = 26, VerFirecracker = 27, CrossFirecracker = 28, Aircraft = 29, TreasureMonster = 30,
  ThrowBombMonster = 31, MinersMonster = 32, JumpMonster = 33, IceBrick = 34, BulletBag = 35,
  DoubleIceBrick = 36, PharaohMonster = 37, Sponge = 38, PropBox = 39, ZombieBox = 40, Spring = 41, Dye = 42,
  Gear = 43, SummonTombstone = 44, Key = 45, Lock = 46, QuestionMark = 47, MovingBlock = 48, Sink = 49,
  MagicZombieBlock = 50, Tombstone = 51, Conveyor = 52, IronTriangle = 80, IronBox = 81
};
enum class BrickColor : int { None = 0, Red = 1, Green = 2, Blue = 3, Yellow = 4, Purple = 5, Rainbow = 6 };
enum class TriangleType : int { BL = 0, TL = 1, TR = 2, BR = 3 };

inline std::string_view EnumName(BrickType t) {
  switch (t) {
    case BrickType::Normal: return "Normal";
    case BrickType::Triangle: return "Triangle";
    case BrickType::Iron: return "Iron";
    case BrickType::Nail: return "Nail";
    case BrickType::Big1: return "Big1";
    case BrickType::WoodBlock: return "WoodBlock";
    case BrickType::Bomb: return "Bomb";
    case BrickType::RotateBrick: return "RotateBrick";
    case BrickType::Portal: return "Portal";
    // A type not listed yields an empty name, so PrefabAsset is empty too unless the extension
    // supplies one.
    default: return "";
  }
}
inline std::string_view EnumName(BrickColor c) {
  static const char* names[] = {"None", "Red", "Green", "Blue", "Yellow", "Purple", "Rainbow"};
  int i = static_cast<int>(c);
  // A cast can produce a value outside the enumerators; the range test keeps the index within the
  // seven names.
  return i >= 0 && i < 7 ? names[i] : "";
}

struct BrickData;
class InterfaceEntity {
 public:
  virtual ~InterfaceEntity() = default;
  virtual std::string PrefabAsset(const BrickData&) const { return ""; }
  virtual const char* TypeName() const = 0;
  virtual std::unique_ptr<InterfaceEntity> Clone() const = 0;
};
class TriangleTileInfo : public InterfaceEntity {
 public:
  const char* TypeName() const override { return "TriangleTileInfo"; }
  std::unique_ptr<InterfaceEntity> Clone() const override { return std::make_unique<TriangleTileInfo>(*this); }
  TriangleType triangleType = TriangleType::BL;
};

struct BrickData {
  BrickData() = default;
  explicit BrickData(int t) : type(t) {}
  BrickData(int t, int x_, int y_, int l) : type(t), x(x_), y(y_), life(l) {}
  BrickData(const BrickData& o) { *this = o; }
  BrickData& operator=(const BrickData& o) {
    if (this == &o) return *this;
    // Fields are copied by hand: a new one must be added here, or copies silently lose it.
    type = o.type; x = o.x; y = o.y; life = o.life; sizeX = o.sizeX; sizeY = o.sizeY;
    brickColor = o.brickColor; triangleType = o.triangleType;
    // Recurses through the copy constructor until it meets a brick without a subBrick.
    subBrick = o.subBrick ? std::make_unique<BrickData>(*o.subBrick) : nullptr;
    interfaceEntity = o.interfaceEntity ? o.interfaceEntity->Clone() : nullptr;
    return *this;
  }
  // Declaring the copies suppresses the implicit moves; being noexcept, these let a growing vector
  // move bricks instead of cloning their chains.
  BrickData(BrickData&&) noexcept = default;
  BrickData& operator=(BrickData&&) noexcept = default;
  bool HasMoreSpace() const { return sizeX > 1 || sizeY > 1; }
  bool hasSubBrick() const { return subBrick != nullptr; }
  // Sizes default to 0, which counts as one cell: sizeX 0 gives width 1, sizeX 3 gives 3.
  int Width() const { return sizeX < 1 ? 1 : sizeX; }
  int Height() const { return sizeY < 1 ? 1 : sizeY; }
  BrickType Type() const { return static_cast<BrickType>(type); }
  std::string BasicString() const { return std::string(EnumName(Type())); }
  std::string PrefabAsset() const {
    if (interfaceEntity) {
      std::string n = interfaceEntity->PrefabAsset(*this);
      if (!n.empty()) return n;
    }
    return BasicString();
  }
  // A type of -1 matches no BrickType, so an unset brick differs from None, which is 0.
  int type = -1, x = 0, y = 0, life = 0, sizeX = 0, sizeY = 0;
  BrickColor brickColor = BrickColor::None;
  TriangleType triangleType = TriangleType::BL;
  std::unique_ptr<BrickData> subBrick;
  std::unique_ptr<InterfaceEntity> interfaceEntity;
};

struct Goal {
  bool IsFinish() const { return targetProgress >= targetNum; }
  // Capped at the target: 4 of 5 plus 3 gives 5, not 7.
  void UpdateProgress(int count) { targetProgress = std::min(targetNum, targetProgress + count); }
  BrickType type = BrickType::None;
  int targetNum = 0;
  int targetProgress = 0;
};
struct GoalCollectionInfo {
  BrickType brickType = BrickType::None;
  int count = 0;
};
struct LevelData {
  int ballNum = 0;
  int width = 0;
  int height = 0;
  std::vector<BrickData> bricks;
  std::vector<Goal> levelGoals;
};

// Keeps keys in insertion order and searches linearly. Adding a key may reallocate items_, so
// pointers and references obtained earlier must not be used after it.
template <class K, class V>
class OrderedMap {
 public:
  V& operator[](const K& key) {
    if (V* v = find(key)) return *v;
    items_.emplace_back(key, V{});
    return items_.back().second;
  }
  V* find(const K& key) {
    for (auto& it : items_) if (it.first == key) return &it.second;
    return nullptr;
  }
  std::size_t size() const { return items_.size(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::pair<K, V>> items_;
};

class LevelDataUtils {
 public:
  using BoardView = OrderedMap<int, OrderedMap<int, const BrickData*>>;
  static bool IsGoal(BrickType t) {
    switch (t) {
      case BrickType::Normal: case BrickType::BombMonster: case BrickType::CoinMonster: case BrickType::ShieldMonster:
      case BrickType::Ghost: case BrickType::ThrowBombMonster: case BrickType::MinersMonster: case BrickType::JumpMonster:
        return true;
      default: return false;
    }
  }
  static BoardView TransToDictionary(const std::vector<BrickData>& bricks) {
    BoardView v;
    // A row is created on first use, and a later brick at the same x and y replaces the earlier
    // one. A larger brick is entered only at its own x and y, not at the other cells it covers.
    for (auto& b : bricks) v[b.y][b.x] = &b;
    return v;
  }
};
