#pragma once

// Why coins were earned; travels with every coin gain to analytics.
enum class VirtualEarnOrigin : int {
  None = 0,
  Recharge = 101,           // shop: purchases and its rewarded advertisement
  CommonLevelFinish = 201,  // coins collected in a won level
  KillCoinMonster = 202,    // reserved
};
