/*
 * Keeps an entity's list of applied buffs in step with the multi references under Buff recorded on
 * that entity. AddBuff and RemoveBuff change both and then signal the change, while loading
 * rebuilds the list from the references. Buff's Activate and Deactivate call them, and the turn
 * steps run the other way, from this controller to its buffs. On the hero it also answers
 * HeroBuffsModifiers with the modifiers of the applied buffs.
 */
#include "game/events/buffs/AppliedBuffsController.h"

#include "game/life/RecordedReferences.h"
#include <algorithm>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/entities/references/MultiReferencesComponent.h"
#include "game/events/buffs/Buff.h"
#include "game/events/effects/HeroBuffsModifiers.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "platform/core/Log.h"

namespace project {

void AppliedBuffsController::Initialize() {
  EntityController::Initialize();
  // Any other entity stops here: its controller still keeps buffs but never becomes the source
  // that scales game effects.
  if (!e || e->Type() != core::TypeAlias::Hero) return;
  // Asks for the running game's hero on every call, so no old game's hero is kept.
  HeroBuffsModifiers::SetSource([](core::TypeAlias targetAlias, core::TypeAlias targetComponentAlias, float value) {
    const auto hero = GameManagers::Find<Hero>();
    const auto applied = hero ? hero->GetEntity()->GetExisting<AppliedBuffsController>() : nullptr;
    // Without a hero, or without this controller on it, the value passes through unchanged.
    return applied ? applied->ModifyGameEffectValue(targetAlias, targetComponentAlias, value) : value;
  });
}

void AppliedBuffsController::OnAfterLoaded() {
  EntityController::OnAfterLoaded();
  // Emptied first, so the list ends up with only what the references name.
  buffs.clear();
  const std::vector<core::EntityId> ids = RecordedReferences::Ids(*e, core::TypeAlias::Buff);
  for (const core::EntityId& id : ids) {
    const core::EntityPtr buffEntity = core::EntityBindingsUtility::Entity(id);
    if (!buffEntity) continue;
    const auto buff = std::dynamic_pointer_cast<Buff>(core::EntityBindingsUtility::MainController(*buffEntity));
    if (!buff) {
      platform::Log::Error(buffEntity->ToString() + " is recorded as a buff of " + e->ToString() + " but is none");
      continue;
    }
    // Found, not initialized: the game's main-controller step initializes every saved buff once.
    buffs.push_back(buff);
  }
}

// Looks only at what the applied buffs block. The blocks that buffId itself would bring are not
// compared, and a second buff with the same id is allowed unless an applied one lists that id.
bool AppliedBuffsController::CanAddBuff(const std::string& buffId) const {
  return std::none_of(buffs.begin(), buffs.end(), [&buffId](const std::shared_ptr<Buff>& buff) {
    const auto& blocked = buff->BlockedBuffsIds();
    return std::find(blocked.begin(), blocked.end(), buffId) != blocked.end();
  });
}

// Does not ask CanAddBuff; Buff::TryCreateAndActivateBuff does so before it builds the buff.
void AppliedBuffsController::AddBuff(const std::shared_ptr<Buff>& buff) {
  if (!buff) return;
  buffs.push_back(buff);
  core::EntityReferenceUtility::AddMultiRef(*e, buff->GetEntity(), core::TypeAlias::Buff);
  buffsChanged.OnNext(platform::Unit{});
}

// Matches by object and not by id, so of two buffs from the same blueprint only the given one
// leaves. A buff that is not in the list changes nothing and sends no signal.
void AppliedBuffsController::RemoveBuff(const Buff& buff) {
  const auto found = std::find_if(buffs.begin(), buffs.end(), [&buff](const std::shared_ptr<Buff>& applied) { return applied.get() == &buff; });
  if (found == buffs.end()) return;
  // This may release the last shared pointer to the buff, yet the next line still reads it, so the
  // caller must hold one, as Buff::Deactivate does.
  buffs.erase(found);
  core::EntityReferenceUtility::RemoveMultiRef(*e, buff.GetEntity(), core::TypeAlias::Buff);
  buffsChanged.OnNext(platform::Unit{});
}

float AppliedBuffsController::ModifyGameEffectValue(core::TypeAlias targetAlias, core::TypeAlias targetComponentAlias, float value) const {
  std::vector<const std::vector<GameEffectModifier>*> lists;
  lists.reserve(buffs.size());
  // Collects pointers to avoid copying the modifiers; they stay valid because GameEffectModifiers
  // returns a reference to a lasting list, even when it is empty.
  for (const auto& buff : buffs) lists.push_back(&buff->GameEffectModifiers());
  return GameEffectModifier::ModifyGameEffectValue(lists, targetAlias, targetComponentAlias, value);
}

void AppliedBuffsController::OnTurnStart() {
  // Walks a copy because a buff's step can remove itself or add others, which would invalidate
  // iterators into the member list. The copy also keeps each buff alive until the walk ends. With
  // A, B and C applied, if A ends B then B is skipped by IsApplied, and a buff added by A waits
  // for the next walk.
  const std::vector<std::shared_ptr<Buff>> walk = buffs;
  for (const auto& buff : walk)
    if (buff->IsApplied()) buff->OnTurnStart();
}

void AppliedBuffsController::OnTurnEnd() {
  const std::vector<std::shared_ptr<Buff>> walk = buffs;
  for (const auto& buff : walk)
    if (buff->IsApplied()) buff->OnTurnEnd();
}

// The result is dropped, so a blocked or unknown id simply leaves the entity without the new buff.
void AppliedBuffsController::StartBuff(const std::string& buffId, const core::EntityPtr& invoker) {
  Buff::TryCreateAndActivateBuff(buffId, invoker, e);
}

}  // namespace project
