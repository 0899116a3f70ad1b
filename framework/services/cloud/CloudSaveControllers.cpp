/*
 * Keeps the two shared controllers in function-local statics, which are made on first use and so
 * do not depend on the order of static initialization. The getters return null until a setter has
 * run, and setting again releases the hold on the former controller.
 */
#include "framework/services/cloud/CloudSaveControllers.h"

#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/cloud/ISocialController.h"

namespace core {

namespace {

std::shared_ptr<AndroidPlayGamesServicesController>& Android() {
  static std::shared_ptr<AndroidPlayGamesServicesController> controller;
  return controller;
}

// Separate from the Android slot because that controller does not implement ISocialController.
std::shared_ptr<ISocialController>& SocialSlot() {
  static std::shared_ptr<ISocialController> controller;
  return controller;
}

}  // namespace

std::shared_ptr<AndroidPlayGamesServicesController> CloudSaveControllers::AndroidPlayGamesServices() { return Android(); }

void CloudSaveControllers::SetAndroidPlayGamesServices(std::shared_ptr<AndroidPlayGamesServicesController> controller) {
  Android() = std::move(controller);
}

std::shared_ptr<ISocialController> CloudSaveControllers::Social() { return SocialSlot(); }

void CloudSaveControllers::SetSocial(std::shared_ptr<ISocialController> controller) { SocialSlot() = std::move(controller); }

}  // namespace core
