/*
 * Attaches the premium-currency controller to its own entity and announces itself once the base
 * initialization is done.
 */
#include "game/spine/user/UserDataController.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "game/spine/user/PremiumCurrencyController.h"

namespace project {

void UserDataController::PrimeInitialization() {
  MainController::PrimeInitialization();
  // The project:: prefix is needed: inside this class the plain name means the getter.
  premiumCurrencyController = core::EntityBindingsUtility::GetOrCreateController<project::PremiumCurrencyController>(*e);
}

void UserDataController::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<UserDataController>(shared_from_this()));
}

}  // namespace project
