#pragma once
#include <memory>

class BrickBase;

// A timed state laid on a brick (frozen, asleep), counted in turn ends.
class BrickStateAction {
 public:
  BrickStateAction(BrickBase* brick, int turns) : lifeTime(turns), brickBase(brick) {}
  virtual ~BrickStateAction() = default;

  int lifeTime = 0;
  BrickBase* brickBase = nullptr;
  bool IsDisable = false;

  virtual void Do() = 0;
  virtual void Update() = 0;
  virtual void Disable() = 0;

  // The same state with the turns left, laid on brick (a snapshot keeps one with no brick); kinds
  // that cannot be copied give nothing and are not kept.
  virtual std::unique_ptr<BrickStateAction> CloneFor(BrickBase* brick) const { return nullptr; }

  // The same state laid again only refreshes the remaining turns.
  void RepeatAction(const BrickStateAction& action) { lifeTime = action.lifeTime; }
};
