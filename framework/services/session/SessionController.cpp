/*
 * Works on components that SetEntity caches from the session's entity, so SetEntity must run
 * before the accessors, which dereference those pointers without a check. OnAfterCreated and
 * OnAfterLoaded first bring the id and count up to date and then share CreateCompanions, which
 * sets up the entities around the session. State changes go through SetSessionState, whose
 * published changes are what OnSessionState filters.
 */
#include "framework/services/session/SessionController.h"

#include <algorithm>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/LockComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/session/EntitiesComponent.h"
#include "framework/services/session/SessionStateComponent.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/GuidText.h"

namespace core {

void SessionController::SetEntity(const EntityPtr& entity) {
  MainController::SetEntity(entity);
  // GetOrAdd means the state and lock components exist from here on, while the gameplay settings
  // are only looked up and may stay null.
  sessionStateComponent = entity->GetOrAdd<SessionStateComponent>();
  lockComponent = entity->GetOrAdd<LockComponent>();
  gameplaySettings = entity->GetComponent(TypeAlias::GameplaySettings);
}

void SessionController::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<SessionController>(shared_from_this()));
}

int SessionController::SessionsCount() const { return sessionStateComponent->sessionsCount; }

const std::string& SessionController::SessionId() const { return sessionStateComponent->sessionId; }

bool SessionController::IsLocked() const { return lockComponent->IsLocked(); }

SessionState SessionController::GetSessionState() const { return sessionStateComponent->sessionState; }

void SessionController::SetSessionState(SessionState sessionState) {
  // Setting the value already held publishes nothing, so setting InGame twice in a row gives
  // observers one change.
  if (sessionStateComponent->sessionState == sessionState) return;
  sessionStateComponent->sessionState = sessionState;
  EcsReactiveExtensions::PublishChanged(sessionStateComponent, *e);
}

TimeSpan SessionController::TotalTimePlayed() const { return sessionStateComponent->TotalTimePlayed(); }

platform::Observable<Changed<SessionStateComponent>> SessionController::OnSessionState(SessionState sessionState, bool notifyCurrent) {
  return EcsReactiveExtensions::OnChanged<SessionStateComponent>(*e, SessionStateComponent::Alias, notifyCurrent)
      .Where([sessionState](const Changed<SessionStateComponent>& change) {
        // The component is tested first because a change may carry none; such a change is dropped.
        return change.component && change.component->sessionState == sessionState;
      });
}

void SessionController::OnAfterCreated() {
  MainController::OnAfterCreated();
  sessionStateComponent->sessionId = platform::GuidText::NewN();
  sessionStateComponent->sessionsCount = 1;
  CreateCompanions(false);
}

void SessionController::OnAfterLoaded() {
  MainController::OnAfterLoaded();
  // Only the count moves on: a game saved in its 3rd session continues as the 4th and keeps its
  // id.
  sessionStateComponent->sessionsCount += 1;
  CreateCompanions(true);
}

void SessionController::CreateCompanions(bool onlyTemporary) {
  const auto companions = e->GetShared<EntitiesComponent>();
  if (companions) {
    for (const EntityCreationInfo& info : companions->entityCreationInfos) {
      if (onlyTemporary && info.dimensionName != DimensionName::GameTemp) continue;
      const auto dimension = DimensionsUtility::GetDimension(info.dimensionName);
      if (!dimension) continue;
      // The target dimension is made current before the entity is created and its main controller
      // initialized, so both steps run with that dimension as the current one.
      Dimension::SetCurrent(dimension);
      const auto companion = dimension->CreateEntity(info.config);
      if (!companion) continue;
      if (const auto controller = EntityBindingsUtility::MainController(*companion)) controller->Initialize();
    }
  }
  // Runs even when there are no companions, and selects the dimension of the session's own entity,
  // not whichever was current before the call.
  Dimension::SetCurrent(DimensionsUtility::GetDimension(*e));
}

void SessionController::FinishInitialization() {
  MainController::FinishInitialization();
  // Counts above the limit share one value: session 7 is reported as "7", session 35 as "20".
  platform::Analytics::SetCustomDimension01(std::to_string(std::min(SessionsCount(), MaxReportedSessions)));
}

}  // namespace core
