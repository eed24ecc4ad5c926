#include "game/meta/guide/GuideConfig.h"

const std::vector<std::pair<int, std::string>>& GuideConfig::SpecifyGuide() {
  static const std::vector<std::pair<int, std::string>> table = {{32, "color_zombie"}};
  return table;
}

const std::vector<std::pair<std::string, ZombieActionType>>& GuideConfig::ZombieGuide() {
  static const std::vector<std::pair<std::string, ZombieActionType>> table = {
      {"shield_monster", ZombieActionType::GuardBar},
      {"miners_monster", ZombieActionType::Burrow},
      {"change_color_zombie", ZombieActionType::ChangeColor},
  };
  return table;
}

// The order the levels teach them in: the lasers, the bomb, the scattering ball and the thunder box;
// then the bomb zombies, the ice bomb and the ghosts; the bricks that steer or stop balls and the
// exploders that clear lines; last the monsters that move on their own.
const std::vector<std::pair<BrickType, std::string>>& GuideConfig::BrickGuideKey() {
  static const std::vector<std::pair<BrickType, std::string>> table = {
      {BrickType::HorLaser, "laser"},
      {BrickType::VerLaser, "laser"},
      {BrickType::CrossLaser, "laser"},
      {BrickType::Bomb, "bomb"},
      {BrickType::Scattering, "scattering"},
      {BrickType::Lightning, "lightning"},
      {BrickType::BombMonster, "bomb_monster"},
      {BrickType::ThrowBombMonster, "bomb_monster"},
      {BrickType::IceBrick, "ice_bomb"},
      {BrickType::Ghost, "ghost"},
      {BrickType::CrossRotatingBrick, "cross_rotating_brick"},
      {BrickType::HorFirecracker, "firecracker"},
      {BrickType::VerFirecracker, "firecracker"},
      {BrickType::CrossFirecracker, "firecracker"},
      {BrickType::Aircraft, "air_craft"},
      {BrickType::ZombieBox, "zombie_box"},
      {BrickType::Gear, "gear"},
      // The shield and miner monsters are the guard-bar and burrowing zombies of the endless rows: they
      // bring those zombies' guides when met first.
      {BrickType::ShieldMonster, "shield_monster"},
      {BrickType::MinersMonster, "miners_monster"},
      {BrickType::JumpMonster, "jump_monster"},
  };
  return table;
}

// The aims are those that show each demonstration level's new brick at work within one volley.
const std::vector<GuideInfo>& GuideConfig::GuideInfos() {
  static const std::vector<GuideInfo> infos = {
      {"laser", "A ball that touches a laser fires it along its lines.", 0},
      {"bomb", "Breaking a bomb blows up every brick around it.", 0},
      {"bomb_monster", "Breaking a bomb zombie sets off a 3 x 3 explosion.", 0},
      {"scattering", "A ball that touches it shoots out again from its three holes at random.", 0},
      {"lightning", "Hit the electric box to send its current into the bricks around.", 0},
      {"ice_bomb", "Break the ice bomb to freeze the bricks around it so they cannot move.", 0},
      {"cross_rotating_brick", "It turns when hit and changes the direction of the balls.", 10},
      {"firecracker", "Break a firecracker to destroy a whole line of bricks.", 0},
      {"air_craft", "Break it to send planes at three targets chosen at random.", 0},
      {"ghost", "Balls pass through ghosts while hurting them.", 0},
      {"shield_monster", "Its shield stops every ball that comes from the front.", 0},
      {"miners_monster", "It hides in the ground every other turn, where no ball can reach it.", 0},
      {"jump_monster", "It jumps two rows down at a time.", 0},
      {"color_zombie", "A ball breaks only zombies of its own colour.", 0},
      {"zombie_box", "Zombies come out of the boxes you break.", 0},
      {"gear", "A ball that touches the saw is broken and drops straight down.", 0},
      {"change_color_zombie", "These zombies change their colour every turn.", 0},
  };
  return infos;
}

std::optional<std::string> GuideConfig::GetGuideContext(const std::string& key) {
  for (const GuideInfo& info : GuideInfos())
    if (info.guideKey == key) return info.context;
  return std::nullopt;
}

float GuideConfig::GetShootAngle(const std::string& key) {
  for (const GuideInfo& info : GuideInfos())
    if (info.guideKey == key) return info.shootAngle;
  return 0;
}

std::string GuideConfig::GetBrickGuideKey(BrickType type) {
  for (const auto& [kind, key] : BrickGuideKey())
    if (kind == type) return key;
  return "";
}
