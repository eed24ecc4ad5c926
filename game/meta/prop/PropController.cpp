/*
 * Routes a prop id to the handler that serves it. One list owns the handlers, while a map from id
 * to handler holds bare pointers to the same objects, so the two must be filled and emptied
 * together. Until a handler is registered for an id, looking it up gives null, using it gives
 * NotHandler and it does not count as in effect.
 */
#include "game/meta/prop/PropController.h"

#include <cstdio>

#include "game/flow/Reg.h"
#include "game/meta/prop/AddBallPropHandle.h"
#include "game/meta/prop/BombLinePropHandle.h"
#include "game/meta/prop/IronPropHandle.h"
#include "game/meta/prop/PropHandleBase.h"
#include "game/meta/prop/RainbowBallPropHandle.h"
#include "game/meta/prop/SuperAimPropHandle.h"

std::map<int, PropHandleBase*>& PropController::id2Handler() {
  static std::map<int, PropHandleBase*> map;
  return map;
}

std::vector<std::unique_ptr<PropHandleBase>>& PropController::handlers() {
  // Handlers leave the event bus when they go: the bus is made first so that it is gone last.
  Reg::EventDispatcher();
  static std::vector<std::unique_ptr<PropHandleBase>> owned;
  return owned;
}

void PropController::RegisterHandler(std::unique_ptr<PropHandleBase> handler) {
  if (!handler) return;
  auto& map = id2Handler();
  for (int id : handler->HandleId()) {
    auto it = map.find(id);
    if (it != map.end()) {
      std::fprintf(stderr, "prop %d has two handlers: %s and %s; the first is kept\n", id, it->second->Name(),
                   handler->Name());
      // Only the clashing id is skipped; the handler's other ids are still mapped.
      continue;
    }
    map[id] = handler.get();
  }
  // Moving the unique_ptr leaves the handler at the same address, so the pointers just put in the
  // map stay valid.
  handlers().push_back(std::move(handler));
}

void PropController::RegisterDefaultHandlers() {
  Reset();
  RegisterHandler(std::make_unique<SuperAimPropHandle>());
  RegisterHandler(std::make_unique<IronPropHandle>());
  RegisterHandler(std::make_unique<AddBallPropHandle>());
  RegisterHandler(std::make_unique<BombLinePropHandle>());
  RegisterHandler(std::make_unique<RainbowBallPropHandle>());
}

void PropController::Reset() {
  // The map goes first, so it holds no pointers to handlers already destroyed.
  id2Handler().clear();
  handlers().clear();
}

PropHandleBase* PropController::Handler(int id) {
  auto it = id2Handler().find(id);
  return it == id2Handler().end() ? nullptr : it->second;
}

EPropUseState PropController::UseProp(int id) {
  PropHandleBase* h = Handler(id);
  return h ? h->Handle(id) : EPropUseState::NotHandler;
}

bool PropController::Using(int id) {
  PropHandleBase* h = Handler(id);
  return h && h->Using(id);
}
