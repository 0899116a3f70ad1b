/*
 * Holds the installed services, the game centre and the availability flag in function-local
 * statics, each created on first use. Current and CurrentGameCentre fill an empty slot with a
 * local backend and return that same one from then on, so neither returns null.
 */
#include "platform/gameservices/GameServices.h"

#include "platform/gameservices/LocalGameCentre.h"
#include "platform/gameservices/LocalGameServices.h"

namespace platform {

std::shared_ptr<IGameServices>& GameServices::InstalledServices() {
  static std::shared_ptr<IGameServices> services;
  return services;
}

std::shared_ptr<IGameCentre>& GameServices::InstalledCentre() {
  static std::shared_ptr<IGameCentre> centre;
  return centre;
}

bool& GameServices::Available() {
  static bool available = false;
  return available;
}

void GameServices::Use(std::shared_ptr<IGameServices> services) {
  Available() = services != nullptr;
  InstalledServices() = std::move(services);
}

void GameServices::UseGameCentre(std::shared_ptr<IGameCentre> centre) { InstalledCentre() = std::move(centre); }

std::shared_ptr<IGameServices> GameServices::Current() {
  auto& installed = InstalledServices();
  // The fallback is stored without going through Use, so IsAvailable stays false.
  if (!installed) installed = std::make_shared<LocalGameServices>();
  return installed;
}

std::shared_ptr<IGameCentre> GameServices::CurrentGameCentre() {
  auto& installed = InstalledCentre();
  if (!installed) installed = std::make_shared<LocalGameCentre>();
  return installed;
}

void GameServices::UseDesktop(const std::optional<std::filesystem::path>& folder) {
  Use(std::make_shared<LocalGameServices>(folder));
  UseGameCentre(std::make_shared<LocalGameCentre>(folder));
  // Must follow Use, which sets the flag to true for any backend; without a folder it has to go
  // back to false.
  Available() = folder.has_value();
}

bool GameServices::IsAvailable() { return Available(); }

}  // namespace platform
