#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/gameservices/IGameCentre.h"
#include "platform/gameservices/IGameServices.h"

namespace platform {

// The one way to the platform's game services and game centre. Until something is installed both
// are local backends without a folder: nobody is ever signed in.
class GameServices {
 public:
  // Null goes back to the backend that never signs in.
  static void Use(std::shared_ptr<IGameServices> services);
  static void UseGameCentre(std::shared_ptr<IGameCentre> centre);
  static std::shared_ptr<IGameServices> Current();
  static std::shared_ptr<IGameCentre> CurrentGameCentre();

  // The desktop's choice: local backends over the folder (both share it; their names differ), or
  // without one when the setting names none.
  static void UseDesktop(const std::optional<std::filesystem::path>& folder);
  // Whether services that can sign the player in are installed: any installed with Use, the
  // desktop's only with a folder.
  static bool IsAvailable();

 private:
  static std::shared_ptr<IGameServices>& InstalledServices();
  static std::shared_ptr<IGameCentre>& InstalledCentre();
  static bool& Available();
};

}  // namespace platform
