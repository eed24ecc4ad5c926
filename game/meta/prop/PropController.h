#pragma once
#include <map>
#include <memory>
#include <vector>

#include "game/meta/prop/EPropUseState.h"

class PropHandleBase;

// Which handler serves which prop id. Handlers are registered once at launch and live for the run.
class PropController {
 public:
  // Registers every id of the handler that has none yet; an id served already keeps its first
  // handler (and the clash is logged).
  static void RegisterHandler(std::unique_ptr<PropHandleBase> handler);
  // The five props, in the order of their ids; drops any handlers registered before.
  static void RegisterDefaultHandlers();
  // Drops every handler (tests, a new launch).
  static void Reset();

  static EPropUseState UseProp(int id);
  static bool Using(int id);
  static PropHandleBase* Handler(int id);

 private:
  static std::map<int, PropHandleBase*>& id2Handler();
  static std::vector<std::unique_ptr<PropHandleBase>>& handlers();
};
