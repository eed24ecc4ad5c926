#pragma once
// Temporary stand-in for the level data (lands with the event/level branch); removed at the merge.
#include <map>
#include <memory>
#include <string>
#include <vector>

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

inline std::string BrickTypeName(BrickType t) {
  switch (t) {
    case BrickType::Normal: return "Normal";
    case BrickType::Triangle: return "Triangle";
    case BrickType::Iron: return "Iron";
    case BrickType::Nail: return "Nail";
    case BrickType::Big1: return "Big1";
    case BrickType::WoodBlock: return "WoodBlock";
    case BrickType::Burrow: return "Burrow";
    default: return "Brick" + std::to_string(static_cast<int>(t));
  }
}

struct BrickData;
struct InterfaceEntity {
  virtual ~InterfaceEntity() = default;
  virtual std::string PrefabAsset(const BrickData&) const { return ""; }
  virtual std::shared_ptr<InterfaceEntity> Clone() const = 0;
};
struct TriangleTileInfo : InterfaceEntity {
  TriangleType triangleType = TriangleType::BL;
  std::shared_ptr<InterfaceEntity> Clone() const override { return std::make_shared<TriangleTileInfo>(*this); }
};

struct BrickData {
  int type = -1, x = 0, y = 0, life = 0, sizeX = 0, sizeY = 0;
  BrickColor brickColor = BrickColor::None;
  TriangleType triangleType = TriangleType::BL;
  std::shared_ptr<BrickData> subBrick;
  std::shared_ptr<InterfaceEntity> interfaceEntity;
  BrickData() = default;
  explicit BrickData(int t) : type(t) {}
  BrickData(int t, int x_, int y_, int l) : type(t), x(x_), y(y_), life(l) {}
  bool HasMoreSpace() const { return sizeX > 1 || sizeY > 1; }
  bool hasSubBrick() const { return subBrick != nullptr; }
  std::string BasicString() const { return BrickTypeName(static_cast<BrickType>(type)); }
  std::string PrefabAsset() const {
    if (interfaceEntity) {
      std::string n = interfaceEntity->PrefabAsset(*this);
      if (!n.empty()) return n;
    }
    return BasicString();
  }
};

struct Goal {
  BrickType type = BrickType::None;
  int targetNum = 0, targetProgress = 0;
  bool IsFinish() const { return targetProgress >= targetNum; }
  void UpdateProgress(int count) { targetProgress = std::min(targetNum, targetProgress + count); }
};
struct GoalCollectionInfo {
  BrickType brickType = BrickType::None;
  int count = 0;
};

struct LevelData {
  int ballNum = 0, width = 0, height = 0;
  std::vector<BrickData> bricks;
  std::vector<Goal> levelGoals;
};

struct LevelDataUtils {
  static bool IsGoal(BrickType t) {
    switch (t) {
      case BrickType::Normal: case BrickType::BombMonster: case BrickType::CoinMonster: case BrickType::ShieldMonster:
      case BrickType::Ghost: case BrickType::ThrowBombMonster: case BrickType::MinersMonster: case BrickType::JumpMonster:
        return true;
      default: return false;
    }
  }
  static std::map<int, std::map<int, BrickData>> TransToDictionary(const std::vector<BrickData>& bricks) {
    std::map<int, std::map<int, BrickData>> m;
    for (auto& b : bricks) m[b.y][b.x] = b;
    return m;
  }
};
