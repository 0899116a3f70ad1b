/*
 * Carries a buff from its blueprint to the destruction of its entity. TryCreateAndActivateBuff
 * builds the entity, records invoker and target, then initializes and activates it. Activate and
 * Deactivate enter and leave the target's AppliedBuffsController and start and stop the logic, and
 * each turn start runs the logic and counts towards the buff's end. The getters read components
 * fetched in SetEntity and fall back to defaults where a component is optional.
 */
#include "game/events/buffs/Buff.h"

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/EntityDisableUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/EntityTokensExtensions.h"
#include "framework/services/localization/NameComponent.h"
#include "game/events/buffs/AppliedBuffsController.h"
#include "game/events/buffs/BuffLogic.h"
#include "game/events/buffs/BuffSettings.h"
#include "game/events/buffs/BuffStatusComponent.h"
#include "game/events/buffs/CurseComponent.h"
#include "game/events/buffs/GameEffectsBuffLogic.h"
#include "game/events/effects/GameEffectModifiersComponent.h"
#include "game/events/effects/GameEffectsComponent.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/life/GameManagers.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// Null both for a null entity and for one without the controller, so callers need a single check.
std::shared_ptr<AppliedBuffsController> AppliedBuffsOf(const core::EntityPtr& entity) {
  return entity ? entity->GetExisting<AppliedBuffsController>() : nullptr;
}

}  // namespace

std::shared_ptr<Buff> Buff::TryCreateAndActivateBuff(const std::string& buffId, const core::EntityPtr& invoker,
                                                     const core::EntityPtr& target) {
  const auto applied = AppliedBuffsOf(target);
  if (!applied) {
    platform::Log::Error((target ? target->ToString() : std::string("Nobody")) + " takes no buffs: " + buffId + " is not applied");
    return nullptr;
  }
  // Asked before anything is built, so a blocked buff leaves no entity to clean up.
  if (!applied->CanAddBuff(buffId)) return nullptr;
  const core::MainControllerPtr created = core::ECF::CreateWithEntityBuilder(buffId);
  const auto buff = std::dynamic_pointer_cast<Buff>(created);
  if (!buff) {
    platform::Log::Error(buffId + " wasn't found in Asset Database.");
    // The id can belong to a blueprint whose main controller is not a Buff; that entity already
    // exists and has to be removed again.
    if (created) {
      created->Disable();
      core::EntityDisableUtility::DestroyEntity(*created->GetEntity());
    }
    return nullptr;
  }
  const core::EntityPtr buffEntity = buff->GetEntity();
  // Both references must stand before Initialize and Activate, since Activate finds the
  // applied-buffs controller through Target. The invoker is optional, the target is not.
  if (invoker) core::EntityReferenceUtility::AddRef(*buffEntity, invoker, core::TypeAlias::Invoker);
  core::EntityReferenceUtility::AddRef(*buffEntity, target, core::TypeAlias::Target);
  buff->Initialize();
  buff->Activate();
  return buff;
}

void Buff::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  id = entity->BlueprintId().value_or("");
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  pictureComponent = entity->GetShared<core::PictureComponent>();
  buffSettings = entity->GetShared<BuffSettings>();
  // Added when absent, so the turn counter can be used without a null check. The other components
  // may be null, and their getters test for that.
  buffStatusComponent = entity->GetOrAdd<BuffStatusComponent>();
  gameEffectModifiersComponent = entity->GetShared<GameEffectModifiersComponent>();
  curseComponent = entity->GetShared<CurseComponent>();
}

void Buff::PrimeInitialization() {
  MainController::PrimeInitialization();
  const auto logics = core::EntityBindingsUtility::GetControllersExceptMain<BuffLogic>(*e);
  // Only the first logic found is used. Without one the buff still sits in the list and counts its
  // turns.
  buffLogic = logics && !logics->empty() ? logics->front() : nullptr;
}

void Buff::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Buff>(shared_from_this()));
}

// Also destroys the entity, so disabling is final. Leaving the target's list and stopping the
// logic are done by Deactivate before it calls this.
void Buff::Disable() {
  MainController::Disable();
  DestroyEntity();
}

// The buff joins the list before its logic starts, so whatever the logic sets off already finds it
// applied.
void Buff::Activate() {
  if (const auto applied = AppliedBuffsOf(Target())) applied->AddBuff(std::dynamic_pointer_cast<Buff>(shared_from_this()));
  if (buffLogic) buffLogic->StartApplying();
}

void Buff::Deactivate() {
  if (deactivated) return;
  // Set before the other steps, so a call that comes back here from one of them returns at once,
  // and listeners told of the removal already see IsApplied as false.
  deactivated = true;
  // Held for the steps below: leaving the list may drop the last other holder.
  const auto self = std::dynamic_pointer_cast<Buff>(shared_from_this());
  if (const auto applied = AppliedBuffsOf(Target())) applied->RemoveBuff(*this);
  if (buffLogic) buffLogic->StopApplying();
  // Comes last because Target, used above, reads a reference held on the entity that is destroyed
  // here.
  Disable();
}

void Buff::OnTurnStart() {
  if (buffLogic) buffLogic->OnTurnStart();
  // Its own effects may have ended it.
  if (deactivated) return;
  // Counted after the logic has run, so a buff of 3 turns works at three turn starts: the count
  // goes 1, 2, 3, and the third call deactivates it. With 0 or fewer turns the check below never
  // ends it.
  buffStatusComponent->turnsPassed += 1;
  if (NumberOfTurns() > 0 && TurnsPassed() >= NumberOfTurns()) Deactivate();
}

void Buff::OnTurnEnd() {
  if (buffLogic) buffLogic->OnTurnEnd();
}

std::string Buff::Name() const {
  return nameComponent ? nameComponent->Name(core::EntityTokensExtensions::PrepareTokens(*e)) : std::string();
}

std::string Buff::Description() const {
  return descriptionComponent ? descriptionComponent->Description(core::EntityTokensExtensions::PrepareTokens(*e)) : std::string();
}

std::shared_ptr<const platform::Picture> Buff::Picture() const { return pictureComponent ? pictureComponent->picture : nullptr; }

// Missing settings give 0, which makes the buff endless.
std::int32_t Buff::NumberOfTurns() const { return buffSettings ? buffSettings->numberOfTurns : 0; }

std::int32_t Buff::TurnsPassed() const { return buffStatusComponent->turnsPassed; }

// With 3 turns of which 1 has passed this gives 2; with 0 turns it gives -1 whatever the count.
std::int32_t Buff::TurnsLeft() const { return NumberOfTurns() <= 0 ? -1 : NumberOfTurns() - TurnsPassed(); }

const std::vector<std::string>& Buff::BlockedBuffsIds() const {
  // A static empty list, so the returned reference stays valid when there are no settings.
  static const std::vector<std::string> none;
  return buffSettings ? buffSettings->blockedBuffsIds : none;
}

// AppliedBuffsController keeps the address of this list while it computes, so it must never refer
// to a temporary.
const std::vector<GameEffectModifier>& Buff::GameEffectModifiers() const {
  static const std::vector<GameEffectModifier> none;
  return gameEffectModifiersComponent ? gameEffectModifiersComponent->modifiers : none;
}

bool Buff::IsCurse() const { return curseComponent && curseComponent->isCurse; }

// Reads the level even when isCurse is false, so a level above 0 alone does not make a curse.
std::int32_t Buff::CurseLevel() const { return curseComponent ? curseComponent->level : 0; }

// IsCurse is true only with a component present, which makes the dereference valid.
std::string Buff::CurseRemoveGameEventId() const { return IsCurse() ? curseComponent->curseRemoveEventId : std::string(); }

std::shared_ptr<GameEvent> Buff::CurseRemoveGameEvent() const {
  if (!IsCurse()) return nullptr;
  const auto events = GameManagers::Find<GameEventsManager>();
  return events ? events->GetElementById(curseComponent->curseRemoveEventId) : nullptr;
}

std::vector<std::shared_ptr<GameEffect>> Buff::GameEffects() const {
  std::vector<std::shared_ptr<GameEffect>> effects;
  // The cast gives null for a missing logic as well as for one of another kind, so one test covers
  // both.
  const auto logic = std::dynamic_pointer_cast<GameEffectsBuffLogic>(buffLogic);
  if (!logic || !logic->GetGameEffectsComponent()) return effects;
  // Empty entries are left out, so the result can be shorter than the component's list.
  for (const auto& effect : logic->GetGameEffectsComponent()->gameEffects)
    if (effect) effects.push_back(effect.Get());
  return effects;
}

// Looked up through the reference on each call instead of being cached.
core::EntityPtr Buff::Target() const { return core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::Target); }

}  // namespace project
