/*
 * Runs a problem from its activation to its end. Activate stamps the turn, creates the buffs and
 * sets the status; OnTurnStart compares the age with the settings and either queues the expiry
 * event or ends the problem; Deactivate takes the buffs off and closes the record. Turn stamps and
 * status live in the status component, while buffs, source and target are entity references looked
 * up on each call. SetEntity has to run first, because it caches the components the rest works on.
 */
#include "game/events/problems/Problem.h"

#include "game/life/RecordedReferences.h"
#include <fmt/format.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityIdSet.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "game/events/buffs/AppliedBuffsController.h"
#include "game/events/buffs/Buff.h"
#include "game/events/problems/ProblemSettings.h"
#include "game/events/problems/ProblemSource.h"
#include "game/events/problems/ProblemStatusComponent.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "game/life/turns/TurnsManager.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// Falls back to turn 0 when there is no turns manager.
std::int32_t CurrentTurn() {
  const auto turns = GameManagers::Find<TurnsManager>();
  return turns ? turns->CurrentTurn() : 0;
}

}  // namespace

void Problem::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  id = entity->BlueprintId().value_or("");
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  settings = entity->GetShared<ProblemSettings>();
  // Fetched or added, unlike the components above: those may be null and are checked at use, while
  // status is dereferenced without a check.
  status = entity->GetOrAdd<ProblemStatusComponent>();
}

void Problem::Initialize() {
  MainController::Initialize();
  // shared_from_this needs the problem to be owned by a shared_ptr already; otherwise it throws.
  PublishInitialized(std::dynamic_pointer_cast<Problem>(shared_from_this()));
}

void Problem::Activate() {
  status->turnCreated = CurrentTurn();
  const auto hero = GameManagers::Find<Hero>();
  // Null without a hero or without a buffs controller on the hero; the blocking check below is
  // then skipped.
  const auto applied = hero ? hero->GetEntity()->GetExisting<AppliedBuffsController>() : nullptr;
  if (settings)
    for (const std::string& buffId : settings->buffIds) {
      // A buff of the hero's that blocks this one (a protection against curses) is the game working as
      // meant: the problem goes on without its curse.
      if (applied && !applied->CanAddBuff(buffId)) {
        platform::Log::Info(fmt::format("{0} goes without {1}: a buff of the hero's blocks it.", Id(), buffId));
        continue;
      }
      // The problem's entity is the invoker and the hero's entity the receiver. Without a hero
      // each buff is logged as an error, and the problem still becomes Active.
      const auto buff = hero ? Buff::TryCreateAndActivateBuff(buffId, e, hero->GetEntity()) : nullptr;
      if (!buff) {
        platform::Log::Error("Something went wrong");
        continue;
      }
      // Buffs() finds the buff through this reference; without it Deactivate could not take the
      // buff off.
      core::EntityReferenceUtility::AddMultiRef(*e, buff->GetEntity(), core::TypeAlias::Buff);
    }
  // Comes last, so listeners told of the Active status find the turn stamped and the buffs in
  // place.
  SetStatus(ProblemStatus::Active);
}

void Problem::OnTurnStart() {
  if (!settings) return;
  // A problem created on turn 10 with 3 turns to live queues its event on turn 13 and reaches the
  // forced branch on turn 14.
  const std::int32_t age = CurrentTurn() - status->turnCreated;
  // Queuing the event does not change the status; ending the problem is left to that event's
  // effects.
  if (age == settings->turnsTillExpired) {
    // The event's effects find the problem as their invoker's Invoker reference.
    if (const auto queue = GameEventsQueueLookup::Find())
      queue->EnqueueEventFor(settings->onExpiredEventId, Target(), {core::RefInfo{e, core::TypeAlias::Invoker}});
    else
      platform::Log::Error("No game-event manager to launch the expiry event " + settings->onExpiredEventId);
  } else if (age > settings->turnsTillExpired) {
    platform::Log::Error(fmt::format(
        "Проблема жива уже {0} лет, а должна была завершиться через {1}. Завершаем проблему со статусом Expired. "
        "Скорее всего дело в том, что в одно из игровых событий из ProblemSettings не добавлен GameEffect, завершающий проблему - исправьте это.",
        age, settings->turnsTillExpired));
    Deactivate(ProblemStatus::Expired);
  }
}

void Problem::Deactivate(ProblemStatus withStatus) {
  // Keeps the first ending: a later Resolve or Expire changes neither the status nor the finishing
  // turn.
  if (Status() == ProblemStatus::Resolved || Status() == ProblemStatus::Expired) return;
  // Buffs() returns a new vector, so references that change during deactivation do not disturb
  // this loop.
  for (const auto& buff : Buffs()) buff->Deactivate();
  // Stamped before SetStatus publishes the change, so listeners already see the finishing turn.
  status->turnFinished = CurrentTurn();
  SetStatus(withStatus);
}

// Only stores and publishes. Use Activate or Deactivate for a real transition, as buffs and turn
// stamps are handled there.
void Problem::SetStatus(ProblemStatus value) {
  status->status = value;
  core::EcsReactiveExtensions::PublishChanged(status, *e);
}

// Replaces the earlier source. A null source is ignored, so this cannot clear the reference;
// SetTarget works the same way.
void Problem::SetSource(const std::shared_ptr<ProblemSource>& source) {
  if (source) core::EntityReferenceUtility::ReplaceRef(*e, source->GetEntity(), core::TypeAlias::ProblemSource);
}

void Problem::SetTarget(const core::EntityPtr& target) {
  if (target) core::EntityReferenceUtility::ReplaceRef(*e, target, core::TypeAlias::Target);
}

std::string Problem::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string Problem::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

ProblemStatus Problem::Status() const { return status->status; }

std::int32_t Problem::TurnCreated() const { return status->turnCreated; }

std::int32_t Problem::TurnFinished() const { return status->turnFinished; }

const std::vector<std::string>& Problem::resolvingEventsIds() const {
  // Static, so the returned reference stays valid when there are no settings.
  static const std::vector<std::string> none;
  return settings ? settings->resolvingEventsIds : none;
}

core::EntityPtr Problem::Target() const { return core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::Target); }

std::shared_ptr<ProblemSource> Problem::Source() const {
  const core::EntityPtr source = core::EntityReferenceUtility::GetRef(*e, core::TypeAlias::ProblemSource);
  // Null as well when the source entity's main controller is not a ProblemSource.
  return source ? std::dynamic_pointer_cast<ProblemSource>(core::EntityBindingsUtility::ExistingMainController(*source)) : nullptr;
}

std::vector<std::shared_ptr<Buff>> Problem::Buffs() const {
  std::vector<std::shared_ptr<Buff>> buffs;
  // Starts from recorded ids, since a buff's entity may be gone by now; such ids are skipped
  // below.
  for (const core::EntityId& buffId : RecordedReferences::Ids(*e, core::TypeAlias::Buff)) {
    const core::EntityPtr buffEntity = core::EntityBindingsUtility::Entity(buffId);
    if (!buffEntity) continue;
    const auto buff = std::dynamic_pointer_cast<Buff>(core::EntityBindingsUtility::MainController(*buffEntity));
    // Buffs that ended on their own are dropped here, so Deactivate does not end them again.
    if (buff && buff->IsApplied()) buffs.push_back(buff);
  }
  return buffs;
}

}  // namespace project
