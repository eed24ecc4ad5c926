#pragma once
#include "engine/core/Math.h"

// Every colour of the game. Nothing else in the game spells out a colour value.
namespace Palette {
using eng::Color;

inline constexpr Color Background = Color::Hex(0x1B1F3B);
inline constexpr Color GroundLight = Color::Hex(0x2C3260);
inline constexpr Color GroundDark = Color::Hex(0x262B52);
// The plain strip above the last whole row of cells, under the top of the frame.
inline constexpr Color GroundHeadroom = Color::Hex(0x222748);
inline constexpr Color Wall = Color::Hex(0x3A4178);

inline constexpr Color Red = Color::Hex(0xFF5A5F);
inline constexpr Color Green = Color::Hex(0x3DDC84);
inline constexpr Color Blue = Color::Hex(0x3D9BFF);
inline constexpr Color Yellow = Color::Hex(0xFFC93C);
inline constexpr Color Purple = Color::Hex(0xA66BFF);
inline constexpr Color Colourless = Color::Hex(0xB8B8C8);

inline constexpr Color Iron = Color::Hex(0x7A8599);
inline constexpr Color IronRivet = Color::Hex(0x566073);
inline constexpr Color Wood = Color::Hex(0xC68642);
inline constexpr Color WoodGrain = Color::Hex(0x9A6530);
inline constexpr Color Ice = Color::Hex(0xBDEBFF, 0.7f);
inline constexpr Color IceHighlight = Color::Hex(0xFFFFFF, 0.85f);
// Shaped and armoured bricks: the iron triangle's turn hint and teaching halo, the ice cover and its
// cracks, the sponge, the turning deflectors.
inline constexpr Color IronHint = Color::Hex(0xDDE3EE);
inline constexpr Color GuideHalo = Color::Hex(0xFFFFFF, 0.22f);
inline constexpr Color IceCover = Color::Hex(0xE4F6FF, 0.8f);
inline constexpr Color IceCrack = Color::Hex(0x3A78A6);
inline constexpr Color Sponge = Color::Hex(0xF2D16B);
inline constexpr Color SpongeHole = Color::Hex(0xC29A35);
inline constexpr Color Deflector = Color::Hex(0xA3ADC2);
inline constexpr Color DeflectorHub = Color::Hex(0x5F6A80);

inline constexpr Color Text = Color::Hex(0xFFFFFF);
inline constexpr Color TextDim = Color::Hex(0xAEB3D6);
inline constexpr Color Gold = Color::Hex(0xFFD54A);
inline constexpr Color Danger = Color::Hex(0xFF3B3B);
inline constexpr Color TextOutline = Color::Hex(0x101226);

inline constexpr Color Panel = Color::Hex(0x2C3260);
inline constexpr Color PanelBorder = Color::Hex(0x4A5294);
inline constexpr Color ButtonPrimary = Color::Hex(0x3DDC84);
inline constexpr Color ButtonSecondary = Color::Hex(0x3A4178);
inline constexpr Color Backdrop = Color::Hex(0x000000, 0.6f);

inline constexpr Color CannonBarrel = Color::Hex(0xC9CED8);
inline constexpr Color CannonBase = Color::Hex(0x8D94A6);
inline constexpr Color White = Color::Hex(0xFFFFFF);
inline constexpr Color Pupil = Color::Hex(0x1B1F3B);

// Pickups and the bricks that act when they die.
inline constexpr Color AddBallFill = Color::Hex(0xFFFFFF);
inline constexpr Color AddBallRing = Color::Hex(0x3DDC84);
inline constexpr Color LaserHousing = Color::Hex(0x4A5294);
inline constexpr Color LaserBeam = Color::Hex(0xFF6BD6);
inline constexpr Color LaserGlow = Color::Hex(0xFF6BD6, 0.3f);
inline constexpr Color ScatterStar = Color::Hex(0xFFD54A);
inline constexpr Color ScatterHalo = Color::Hex(0xFFD54A, 0.25f);
inline constexpr Color Bag = Color::Hex(0x9C7A54);
inline constexpr Color BagTie = Color::Hex(0x5E4630);
inline constexpr Color Box = Color::Hex(0xB07A3C);
inline constexpr Color BoxStrap = Color::Hex(0x7A5226);
inline constexpr Color Cure = Color::Hex(0x2FB8A8);
inline constexpr Color CureCross = Color::Hex(0xFFFFFF);
inline constexpr Color CureGlow = Color::Hex(0x7DFFB0, 0.28f);

// The five ball and brick colours: red, green, blue, yellow, purple.
inline constexpr Color BrickColours[5] = {Red, Green, Blue, Yellow, Purple};
// Exploders: bombs, firecrackers and their arrows, the thunder bolt, the aircraft, the ice bomb.
inline constexpr Color BombShell = Color::Hex(0x2A2D3E);
inline constexpr Color BombShine = Color::Hex(0x6A7090);
inline constexpr Color BombFuse = Color::Hex(0xD9B38C);
inline constexpr Color BombSpark = Color::Hex(0xFF8C1A);
inline constexpr Color FirecrackerTube = Color::Hex(0xE23B3B);
inline constexpr Color ArrowShaft = Color::Hex(0xFFE08A);
inline constexpr Color ArrowHead = Color::Hex(0xFFFFFF);
inline constexpr Color ArrowTrail = Color::Hex(0xFF8C1A, 0.6f);
inline constexpr Color BoltIdle = Color::Hex(0x2A2D3E);
inline constexpr Color BoltLit = Color::Hex(0xFFFFFF);
inline constexpr Color BoltGlow = Color::Hex(0xFFF3A0, 0.6f);
inline constexpr Color PlaneBody = Color::Hex(0xE8ECF5);
inline constexpr Color PlaneWing = Color::Hex(0x5C6BC0);
inline constexpr Color PlaneWindow = Color::Hex(0x3D9BFF);
inline constexpr Color IceBombShell = Color::Hex(0x7FD3F7);
inline constexpr Color BlastFire = Color::Hex(0xFF8C1A, 0.9f);
inline constexpr Color BlastRing = Color::Hex(0xFFC93C, 0.35f);

// Special balls: a sleep ball keeps its own pale body, a heavy ball wears a white rim, a lightning
// ball a gold core; the speed-up badge on the HUD.
inline constexpr Color SleepBall = Color::Hex(0xDCE2FF);
inline constexpr Color SleepBallMark = Color::Hex(0x6F78B8);
inline constexpr Color HeavyBallRim = Color::Hex(0xFFFFFF, 0.9f);
inline constexpr Color LightningBallCore = Color::Hex(0xFFD54A);
inline constexpr Color SpeedUpBadge = Color::Hex(0xFF8A3D);

// Zombie kinds and the ghost: the guard bar, the miner's helmet and hole, the ghost's pale body and
// shadow, the monster's death puff.
inline constexpr Color GuardBar = Color::Hex(0xC9D2E3);
inline constexpr Color GuardBarEdge = Color::Hex(0x566073);
inline constexpr Color MinerHelmet = Color::Hex(0xFFB300);
inline constexpr Color MinerLamp = Color::Hex(0xFFF6C2);
inline constexpr Color MinerHole = Color::Hex(0x14172E);
inline constexpr Color MinerDirt = Color::Hex(0x8A5A32);
inline constexpr Color GhostBody = Color::Hex(0xEEF1FF, 0.62f);
inline constexpr Color GhostEye = Color::Hex(0x1B1F3B, 0.85f);
inline constexpr Color GhostShadow = Color::Hex(0x000000, 0.25f);
inline constexpr Color CoinRim = Color::Hex(0x9A6B12);
inline constexpr Color MonsterPuff = Color::Hex(0xE4E7F5, 0.7f);

// Cell holders: the hole, the sink, the magic block, the conveyor belt and the roll arrows.
inline constexpr Color HoleRim = Color::Hex(0x4A3B5C);
inline constexpr Color HolePit = Color::Hex(0x0C0D1C);
inline constexpr Color HoleShade = Color::Hex(0x1E1A33);
inline constexpr Color SinkRim = Color::Hex(0x8E9BB8);
inline constexpr Color SinkBasin = Color::Hex(0x24304D);
inline constexpr Color SinkDrain = Color::Hex(0x0E1424);
inline constexpr Color MagicBlock = Color::Hex(0x5B3FA8);
inline constexpr Color MagicSpark = Color::Hex(0xFFFFFF, 0.8f);
inline constexpr Color BeltBody = Color::Hex(0x30354F);
inline constexpr Color BeltRail = Color::Hex(0x6A7396);
inline constexpr Color BeltArrow = Color::Hex(0xFFC93C);
inline constexpr Color RollArrow = Color::Hex(0xAEB3D6, 0.55f);

// The in-level coin counter and the victory banner.
inline constexpr Color CounterCoinRim = Color::Hex(0xC99A1E);
inline constexpr Color WinBannerRibbon = Color::Hex(0xFF8A3D);
inline constexpr Color WinBannerLight = Color::Hex(0xFFE9A0, 0.55f);

// Monsters and their boxes: the miner's helmet and the earth it digs, the pharaoh's headdress, the
// thrower's arm, the treasure chest, gravestones and the summoning glow, the zombie box, springs.
inline constexpr Color BurrowerHelmet = Color::Hex(0xFFC93C);
inline constexpr Color BurrowerLamp = Color::Hex(0xFFF6C8);
inline constexpr Color Earth = Color::Hex(0x6B4A2E);
inline constexpr Color EarthLight = Color::Hex(0x8A6440);
inline constexpr Color PharaohGold = Color::Hex(0xFFD54A);
inline constexpr Color PharaohBlue = Color::Hex(0x2F4FA8);
inline constexpr Color ThrowerArm = Color::Hex(0x2E9E63);
inline constexpr Color TreasureChest = Color::Hex(0x8A5A2B);
inline constexpr Color Tombstone = Color::Hex(0x8E94A8);
inline constexpr Color TombstoneCarving = Color::Hex(0x5C6178);
inline constexpr Color SummonGlow = Color::Hex(0xA66BFF);
inline constexpr Color BoxSlot = Color::Hex(0x1B1F3B);
inline constexpr Color BoxEyes = Color::Hex(0xFF5A5F);
inline constexpr Color SpringCoil = Color::Hex(0xC9D1E0);
inline constexpr Color SpringPlate = Color::Hex(0x7A8599);
// The cannon's life bar: a dark track, the life in green, the stretch just lost in red.
inline constexpr Color LifeBarBack = Color::Hex(0x15182E);
inline constexpr Color LifeBarFill = Color::Hex(0x3DDC84);
inline constexpr Color LifeBarTrail = Color::Hex(0xFF3B3B);
// Board mechanisms: portal pairs (each pair one hue; an entry a dark hole, an exit a bright core),
// the rotating cannon, the gear, the moving block's arrow, the lock's cage and padlock, the question
// mark.
inline constexpr Color PortalPairs[3] = {Color::Hex(0x35E0E0), Color::Hex(0xFF8A3D), Color::Hex(0xE36BFF)};
inline constexpr Color PortalLone = Color::Hex(0x8A90B0);
inline constexpr Color PortalHole = Color::Hex(0x101226);
inline constexpr Color PortalCore = Color::Hex(0xFFFFFF, 0.9f);
inline constexpr Color CannonTurret = Color::Hex(0x5F6A80);
inline constexpr Color CannonMuzzle = Color::Hex(0x2A2D3E);
inline constexpr Color Gear = Color::Hex(0x9AA3B5);
inline constexpr Color GearHub = Color::Hex(0x4A5266);
inline constexpr Color MoveArrow = Color::Hex(0xFFFFFF, 0.85f);
inline constexpr Color LockBack = Color::Hex(0x2A2D3E);
inline constexpr Color LockShackle = Color::Hex(0xC9CED8);
inline constexpr Color Keyhole = Color::Hex(0x101226);
inline constexpr Color QuestionMark = Color::Hex(0xFFFFFF, 0.9f);
// The prop buttons: the button of a prop in effect, of one ready or locked; the lock; the icons' own
// strokes (the super aim's sight, the bomb's shell and fuse).
inline constexpr Color PropBg = Color::Hex(0x4A5294);
inline constexpr Color PropBgGray = Color::Hex(0x2C3260);
inline constexpr Color PropBgBorder = Color::Hex(0x5A63A8);
inline constexpr Color PropLockShade = Color::Hex(0x14172E, 0.75f);
inline constexpr Color PropLock = Color::Hex(0xAEB3D6);
inline constexpr Color PropSight = Color::Hex(0xFF5A5F);
// Level list cells and the settings switches.
inline constexpr Color CellPassed = Color::Hex(0x3D9BFF);
inline constexpr Color CellCurrent = Color::Hex(0xFFC93C);
inline constexpr Color CellLocked = Color::Hex(0x343A6A);
inline constexpr Color CellBonus = Color::Hex(0xA66BFF);
inline constexpr Color CellBonusLocked = Color::Hex(0x4E3F7A);
inline constexpr Color CellComingSoon = Color::Hex(0x2C3260);
inline constexpr Color LockBody = Color::Hex(0x8D94A6);
inline constexpr Color StarDim = Color::Hex(0xFFFFFF, 0.25f);
inline constexpr Color SwitchOn = Color::Hex(0x3DDC84);
inline constexpr Color SwitchOff = Color::Hex(0x4A5294);
inline constexpr Color SwitchKnob = Color::Hex(0xFFFFFF);

// A HUD star lighting: the pale glow it warms from to gold.
inline constexpr Color StarGlow = Color::Hex(0xFFF8DC);
// The one-time hints: the pointing hand, the dimmed screen round what a hint shows and its gold rim.
inline constexpr Color GuideHand = Color::Hex(0xFFFFFF);
inline constexpr Color GuideHandEdge = Color::Hex(0x1B1F3B);
inline constexpr Color GuideDim = Color::Hex(0x000000, 0.6f);
inline constexpr Color GuideRim = Color::Hex(0xFFD54A);
inline constexpr Color GuideNote = Color::Hex(0x2C3260, 0.94f);
}  // namespace Palette
