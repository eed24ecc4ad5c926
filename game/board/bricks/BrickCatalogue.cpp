/*
 * Maps template names to factories that build brick objects, and checks whether a level uses only
 * names from that table. Kinds owns the single table, and CanBuild searches it. FirstUnbuildable
 * walks the level's entries and the sub-entries nested in them through CanBuild, then words the
 * first failure as a message. Nothing is built during the check.
 */
#include "game/board/bricks/BrickCatalogue.h"

#include <algorithm>

#include "game/board/PlaceholderBrick.h"
#include "game/board/bricks/BrickObjectFactory.h"
#include "game/board/bricks/big/BigBrick1.h"
#include "game/board/bricks/exploders/Aircraft.h"
#include "game/board/bricks/exploders/BombBrick.h"
#include "game/board/bricks/exploders/BombMonsterBrick.h"
#include "game/board/bricks/exploders/CrossFirecracker.h"
#include "game/board/bricks/exploders/HorFirecracker.h"
#include "game/board/bricks/exploders/IceBombBrick.h"
#include "game/board/bricks/exploders/Lightning.h"
#include "game/board/bricks/exploders/VerFirecracker.h"
#include "game/board/bricks/holders/Burrow.h"
#include "game/board/bricks/holders/Conveyor.h"
#include "game/board/bricks/holders/MagicZombieBlock.h"
#include "game/board/bricks/holders/Sink.h"
#include "game/board/bricks/mechanisms/Spring.h"
#include "game/board/bricks/monsters/BurrowBrickMonster.h"
#include "game/board/bricks/monsters/JumpMonster.h"
#include "game/board/bricks/monsters/PharaohMonster.h"
#include "game/board/bricks/monsters/SummonTombstone.h"
#include "game/board/bricks/monsters/ThrowBombMonster.h"
#include "game/board/bricks/monsters/Tombstone.h"
#include "game/board/bricks/monsters/TreasureMonster.h"
#include "game/board/bricks/monsters/ZombieBox.h"
#include "game/board/bricks/mechanisms/GearBrick.h"
#include "game/board/bricks/mechanisms/KeyBrick.h"
#include "game/board/bricks/mechanisms/LockBrick.h"
#include "game/board/bricks/mechanisms/MovingBlock.h"
#include "game/board/bricks/mechanisms/Portal.h"
#include "game/board/bricks/mechanisms/QuestionMarkBrick.h"
#include "game/board/bricks/mechanisms/QuestionMarkWood.h"
#include "game/board/bricks/mechanisms/RotatingCannon.h"
#include "game/board/bricks/pickups/AddBall.h"
#include "game/board/bricks/pickups/BulletBag.h"
#include "game/board/bricks/pickups/CrossLaser.h"
#include "game/board/bricks/pickups/CureBrick.h"
#include "game/board/bricks/pickups/DyeBrick.h"
#include "game/board/bricks/pickups/HorLaser.h"
#include "game/board/bricks/pickups/PropBox.h"
#include "game/board/bricks/pickups/ScatteringBall.h"
#include "game/board/bricks/pickups/VerLaser.h"
#include "game/board/bricks/shaped/CrossRotationBrick.h"
#include "game/board/bricks/shaped/IceBrick.h"
#include "game/board/bricks/shaped/IronBoxBrick.h"
#include "game/board/bricks/shaped/IronBrick.h"
#include "game/board/bricks/shaped/IronTriangleBrick.h"
#include "game/board/bricks/shaped/NailBrick.h"
#include "game/board/bricks/shaped/RotateBrick.h"
#include "game/board/bricks/shaped/SpongeBrick.h"
#include "game/board/bricks/shaped/TriangleBrick.h"
#include "game/board/bricks/shaped/WoodBrick.h"
#include "game/board/bricks/zombies/ChangeColorBrick.h"
#include "game/board/bricks/zombies/CoinBrickMonster.h"
#include "game/board/bricks/zombies/Ghost.h"
#include "game/board/bricks/zombies/GuardBarZombie.h"
#include "game/board/bricks/zombies/MinersZombie.h"
#include "game/board/bricks/zombies/NormalZombie.h"
#include "game/board/level/LevelData.h"

namespace {

using BrickObjectFactory::MakeBrick;

// Triangle asks MakeBrick for the polygon collider instead of the box. A class with its own static
// AddColliders takes precedence, so the flag has no effect on such a class.
template <class T, bool Triangle = false>
BrickCatalogue::Kind Entry(const char* name) {
  // Both the Kind and the lambda keep the bare pointer, so name must outlive the table. The string
  // literals passed below do; a temporary string's c_str() would dangle.
  return {name, [name](eng::GameObject* parent) { return MakeBrick<T>(name, parent, Triangle); }};
}

// Returns the entry itself or the outermost nested sub-entry that has no factory, or null when the
// whole chain can be built. The pointer refers into the level data and is valid only as long as
// that data.
const BrickData* FirstUnbuildableIn(const BrickData& entry) {
  // Each step goes one sub-entry deeper until subBrick is null. A Burrow holding an unknown kind
  // passes the first check and returns the inner entry on the second.
  for (const BrickData* b = &entry; b; b = b->subBrick.get())
    if (!BrickCatalogue::CanBuild(b->PrefabAsset())) return b;
  return nullptr;
}

}  // namespace

// The reference stays good for the rest of the program, since the table is a function-local static
// built on the first call and never changed.
const std::vector<BrickCatalogue::Kind>& BrickCatalogue::Kinds() {
  // The name is what level data is matched against, and it can differ from the class: "IceBrick"
  // makes an IceBombBrick, while "DoubleIceBrick" makes an IceBrick. Two names may share a class,
  // as "GuardBarZombie" and "ShieldMonster" do. Names must stay unique for a lookup by name to be
  // unambiguous.
  static const std::vector<Kind> kinds = {
      // zombies
      Entry<NormalZombie>("Normal"),
      Entry<ChangeColorBrick>("ChangeColorZombie"),
      Entry<CoinBrickMonster>("CoinMonster"),
      Entry<GuardBarZombie>("GuardBarZombie"),
      Entry<GuardBarZombie>("ShieldMonster"),
      Entry<MinersZombie>("MinersZombie"),
      Entry<Ghost>("Ghost"),
      // shaped and armoured
      Entry<WoodBrick>("WoodBlock"),
      Entry<NailBrick>("Nail"),
      Entry<IronBrick>("Iron"),
      Entry<TriangleBrick, true>("Triangle"),
      Entry<IronBoxBrick>("IronBox"),
      Entry<IronTriangleBrick>("IronTriangle"),
      Entry<IceBrick>("DoubleIceBrick"),
      Entry<RotateBrick>("RotateBrick"),
      Entry<CrossRotationBrick>("CrossRotatingBrick"),
      Entry<SpongeBrick>("Sponge"),
      // pickups
      Entry<AddBall>("AddBall"),
      Entry<HorLaser>("HorLaser"),
      Entry<VerLaser>("VerLaser"),
      Entry<CrossLaser>("CrossLaser"),
      Entry<ScatteringBall>("Scattering"),
      Entry<DyeBrick>("Dye"),
      Entry<BulletBag>("BulletBag"),
      Entry<PropBox>("PropBox"),
      Entry<CureBrick>("CureBrick"),
      // big bricks
      Entry<BigBrick1>("Big1"),
      // exploders
      Entry<BombMonsterBrick>("BombMonster"),
      Entry<BombBrick>("Bomb"),
      Entry<HorFirecracker>("HorFirecracker"),
      Entry<VerFirecracker>("VerFirecracker"),
      Entry<CrossFirecracker>("CrossFirecracker"),
      Entry<Lightning>("Lightning"),
      Entry<Aircraft>("Aircraft"),
      Entry<IceBombBrick>("IceBrick"),
      // monsters and the boxes that hold a zombie
      Entry<BurrowBrickMonster>("MinersMonster"),
      Entry<ThrowBombMonster>("ThrowBombMonster"),
      Entry<JumpMonster>("JumpMonster"),
      Entry<PharaohMonster>("PharaohMonster"),
      Entry<SummonTombstone>("SummonTombstone"),
      Entry<TreasureMonster>("TreasureMonster"),
      Entry<ZombieBox>("ZombieBox"),
      Entry<Tombstone>("Tombstone"),
      // mechanisms
      Entry<Spring>("Spring"),
      // board mechanisms
      Entry<Portal>("Portal"),
      Entry<RotatingCannon>("RotatingCannon"),
      Entry<GearBrick>("Gear"),
      Entry<MovingBlock>("MovingBlock"),
      Entry<KeyBrick>("Key"),
      Entry<LockBrick>("Lock"),
      Entry<QuestionMarkBrick>("QuestionMark"),
      Entry<QuestionMarkWood>("QuestionMarkWood"),
      // the board's own cell holder of big bricks
      Entry<PlaceholderBrick>("Placeholder"),
      // cell holders
      Entry<Burrow>("Burrow"),
      Entry<MagicZombieBlock>("MagicZombieBlock"),
      Entry<Sink>("Sink"),
      Entry<Conveyor>("Conveyor"),
  };
  return kinds;
}

bool BrickCatalogue::CanBuild(const std::string& templateName) {
  const auto& kinds = Kinds();
  // Compares the text of the names exactly, case included, scanning from the front; the order of
  // the table does not change the answer.
  return std::any_of(kinds.begin(), kinds.end(), [&](const Kind& k) { return templateName == k.name; });
}

// This only adds a reason to FirstUnbuildable's message. CanBuild does not consult it, so giving
// one of these types a factory also means removing it from this test.
bool BrickCatalogue::HasNoBehaviour(BrickType type) {
  return type == BrickType::IceMonster || type == BrickType::DevouringShieldMonster;
}

// Stops at the first failure in the order of level.bricks, so one message does not mean that the
// remaining entries can be built.
std::string BrickCatalogue::FirstUnbuildable(const LevelData& level) {
  for (const BrickData& entry : level.bricks) {
    // The position comes from the outer entry and the kind from the one that failed. An entry at
    // (3, 5) whose sub-entry has the unknown kind X reports "brick at (3, 5): kind X cannot be
    // built", whatever coordinates the sub-entry carries.
    if (const BrickData* b = FirstUnbuildableIn(entry))
      return "brick at (" + std::to_string(entry.x) + ", " + std::to_string(entry.y) + "): kind " + b->PrefabAsset() +
             " cannot be built" + (HasNoBehaviour(b->Type()) ? ": it has no behaviour in this game" : "");
  }
  return "";
}
