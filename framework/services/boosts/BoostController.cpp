/*
 * Runs a boost from activation to expiry and removes its entity afterwards. SetEntity must come
 * first, since the other methods read the components it binds and the status is used without a
 * null check. PrimeInitialization picks the logic, Activate attaches the expiration and starts
 * both, and OnExpired ends the boost through Disable. The status lives in a component on the
 * entity, and OnAfterLoaded uses it to decide how to rebind the expiration.
 */
#include "framework/services/boosts/BoostController.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/boosts/BoostLogicController.h"
#include "framework/services/boosts/BoostStatusComponent.h"
#include "framework/services/expirations/ExpirationController.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "platform/core/Exceptions.h"

namespace core {

void BoostController::SetEntity(const EntityPtr& entity) {
  MainController::SetEntity(entity);
  nameComponent = entity->GetShared<NameComponent>();
  descriptionComponent = entity->GetShared<DescriptionComponent>();
  pictureComponent = entity->GetShared<PictureComponent>();
  // Unlike the three components above, which may be null, the status is created when absent, so
  // GetBoostStatus needs no check.
  boostStatusComponent = entity->GetOrAdd<BoostStatusComponent>();
}

void BoostController::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<BoostController>(weak_from_this().lock()));
}

void BoostController::Disable() {
  MainController::Disable();
  DestroyEntity();
}

void BoostController::PrimeInitialization() {
  const auto logics = EntityBindingsUtility::GetControllersExceptMain<BoostLogicController>(*e);
  // A missing or empty list leaves null, which Activate turns into an exception; of several logics
  // the first is used.
  boostLogicController = logics && !logics->empty() ? logics->front() : nullptr;
}

void BoostController::OnAfterLoaded() {
  MainController::OnAfterLoaded();
  // The recorded controller was made again by this initialization.
  expirationController =
      GetBoostStatus() == BoostStatus::Active ? e->GetOrInit<ExpirationController>() : e->GetExisting<ExpirationController>();
}

void BoostController::DisableSendMessages() {
  SetBoostStatus(BoostStatus::Destroyed);
  MainController::DisableSendMessages();
}

std::optional<std::string> BoostController::Name() const {
  if (!nameComponent) return std::nullopt;
  return nameComponent->Name();
}

std::optional<std::string> BoostController::Description(const Tokens& tokens) const {
  if (!descriptionComponent) return std::nullopt;
  return descriptionComponent->Description(tokens);
}

std::shared_ptr<const platform::Picture> BoostController::Icon() const { return pictureComponent ? pictureComponent->picture : nullptr; }

TimeSpan BoostController::TimeTillExpired() const {
  // Without an expiration controller the boost reports the longest possible time instead of
  // failing.
  return expirationController ? expirationController->TimeTillExpired() : TimeSpan::MaxValue();
}

BoostStatus BoostController::GetBoostStatus() const { return boostStatusComponent->boostStatus; }

void BoostController::SetBoostStatus(BoostStatus status) {
  // The new status replaces the old one and is not combined with it: going from Active (8) to
  // Expired (32) stores 32, not 40. Repeating the current status publishes nothing.
  if (boostStatusComponent->boostStatus == status) return;
  boostStatusComponent->boostStatus = status;
  EcsReactiveExtensions::PublishChanged(boostStatusComponent, *e);
}

void BoostController::OnExpired() {
  // Has to precede Disable, which destroys the entity the change is published on.
  SetBoostStatus(BoostStatus::Expired);
  Disable();
}

void BoostController::Activate() {
  expirationController = e->GetOrInit<ExpirationController>();
  // An already active boost publishes nothing here, yet its logic and expiry are started again.
  SetBoostStatus(BoostStatus::Active);
  if (!boostLogicController) throw platform::InvalidOperationException(ToString() + " has no boost logic controller in its blueprint");
  boostLogicController->StartApplying();
  expirationController->StartExpiration(ExpirationStarts::OnApply);
}

void BoostController::StartExpirationManually() { RequireExpiration().StartExpiration(ExpirationStarts::Manually); }

void BoostController::CancelExpiration() { RequireExpiration().CancelExpiration(); }

ExpirationController& BoostController::RequireExpiration() const {
  if (!expirationController) throw platform::InvalidOperationException(ToString() + " is not activated: it has no expiration controller");
  return *expirationController;
}

}  // namespace core
