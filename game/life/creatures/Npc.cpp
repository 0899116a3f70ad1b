/*
 * Layers work and death events over the yearly life of Character. The base step runs first at the
 * start of a turn and on death, but last at the end of a turn, after the job's own. Settings, job
 * search and event queue are looked up at each call, and a missing one just skips its step.
 */
#include "game/life/creatures/Npc.h"

#include "framework/entities/core/Entity.h"
#include "game/life/GameManagers.h"
#include "game/life/jobs/IJobSearch.h"
#include "game/life/social/FriendshipAndRomance.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/creatures/CharacterStatusComponent.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/IGameEventsQueue.h"

namespace project {

void Npc::Initialize() {
  Character::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<Npc>(shared_from_this()));
}

void Npc::OnTurnStart() {
  Character::OnTurnStart();
  const auto settings = GameplaySettings::Current();
  if (!settings) return;
  const auto job = CurrentJobDuties();
  if (!settings->IsJobAge(Age())) {
    if (job) job->OnTurnStart();
    return;
  }
  if (job) return;
  if (const auto search = GameManagers::Find<IJobSearch>(core::TypeAlias::JobsManager)) search->TryFindNewJob(*this);
}

void Npc::OnTurnEnd() {
  if (const auto job = CurrentJobDuties()) job->OnTurnEnd();
  Character::OnTurnEnd();
}

void Npc::Die() {
  Character::Die();
  // Without a status component the event is still launched; only a component with the flag off
  // holds it back.
  if (characterStatusComponent && !characterStatusComponent->isLaunchOnDieEvent) return;
  if (const auto events = GameEventsQueueLookup::Find()) events->TryPickAndLaunchDeathEvent(e);
}

void Npc::PrimeInitialization() {
  Character::PrimeInitialization();
  friendshipAndRomance = e->GetOrCreate<FriendshipAndRomance>();
}

}  // namespace project
