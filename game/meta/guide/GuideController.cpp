/*
 * Keeps one pending guide for each unfinished hint and decides when it is done. Awake reads the
 * stored flags and fills type2Guide, and from then on the guides react to GUIDE_TRIGGER by
 * themselves, asking NeedGuide before they show anything. GuideComplement stores the flag and
 * removes the guide, while leaving or restarting a game only clears the screen, so an unfinished
 * hint can come back.
 */
#include "game/meta/guide/GuideController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Templates.h"
#include "game/flow/EventListener.h"
#include "game/flow/Reg.h"
#include "game/framework/storage/CPlayerPrefs.h"
#include "game/meta/GuideReport.h"
#include "game/meta/guide/GuideBasic.h"
#include "game/meta/guide/IronTriangleRotateGuide.h"
#include "game/meta/guide/OperateGuide.h"
#include "game/ui/dialog/DialogUtil.h"
#include "game/ui/guide/ButtonGuideDialog.h"
#include "game/ui/guide/PropGuideDialog.h"

std::string GuideController::FinishKey(EGuideType t) { return kFinishPrefix + std::string(EnumName(t)); }

void GuideController::Awake() {
  for (const auto& [type, name] : EnumInfo<EGuideType>::members) {
    if (CPlayerPrefs::GetBool(FinishKey(type))) continue;
    if (type == EGuideType::IronTriangleRotate)
      type2Guide[type] = std::make_unique<IronTriangleRotateGuide>();
    else
      type2Guide[type] = std::make_unique<GuideBasic>(type);
  }
  for (auto [name, factory] : {std::pair{PropGuideDialog::kName, &PropGuideDialog::BuildTemplate},
                               std::pair{ButtonGuideDialog::kName, &ButtonGuideDialog::BuildTemplate}})
    if (!eng::Templates::Has(DialogUtil::TemplateName(name))) eng::Templates::Register(DialogUtil::TemplateName(name), factory);
  // Before the game flow (0) acts on these: a hint of the game being left goes before the next opens.
  auto& bus = Reg::EventDispatcher();
  for (AppEventType e : {AppEventType::BACK_HOME, AppEventType::GO_GAME, AppEventType::RESTART_GAME})
    bus.AddEventListener(e, EventListener(this, &GuideController::OnLeaveGame), 100);
}

// Clearing the map destroys the remaining guides, and their destructors take them off the bus.
void GuideController::OnDestroy() {
  auto& bus = Reg::EventDispatcher();
  for (AppEventType e : {AppEventType::BACK_HOME, AppEventType::GO_GAME, AppEventType::RESTART_GAME})
    bus.RemoveEventListener(e, EventListener(this, &GuideController::OnLeaveGame));
  type2Guide.clear();
  MonoSingleton<GuideController>::OnDestroy();
}

// Both conditions count: before Awake and after OnDestroy the map is empty, so no hint is needed
// even when its flag is unset.
bool GuideController::NeedGuide(EGuideType t) const {
  return type2Guide.count(t) > 0 && !CPlayerPrefs::GetBool(FinishKey(t));
}

// Safe to repeat: for ChangeBall the first call stores "guide_finish_ChangeBall" and drops the
// guide; a second finds the flag set and no entry, and returns.
void GuideController::GuideComplement(EGuideType t) {
  if (!CPlayerPrefs::GetBool(FinishKey(t))) {
    CPlayerPrefs::SetBool(FinishKey(t), true);
    CPlayerPrefs::Save();
  }
  auto it = type2Guide.find(t);
  if (it == type2Guide.end()) return;
  // Taken out first: closing may run while its own trigger is being dispatched.
  std::unique_ptr<GuideBase> guide = std::move(it->second);
  type2Guide.erase(it);
  guide->Close();
}

void GuideController::ShowOperateGuide() {
  if (operate_.get() || !NeedGuide(EGuideType::Operate) || !operateParent) return;
  operate_ = OperateGuide::Create(operateParent);
  Opened(EGuideType::Operate);
}

// Hide(false) leaves the Operate flag unset, so a later trigger can show the overlay again.
void GuideController::HideAll() {
  if (OperateGuide* o = operate_.get()) o->Hide(false);
  operate_.reset();
  PropGuideDialog::CloseAll();
  ButtonGuideDialog::CloseSelf();
}

void GuideController::OnLeaveGame(AppEvent&) { HideAll(); }

void GuideController::Opened(EGuideType t) { GuideReport::Opened(std::string(EnumName(t))); }
