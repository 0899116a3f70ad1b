#pragma once

#include <memory>

namespace core {

class AndroidPlayGamesServicesController;
class ISocialController;

// The application's cloud-save controllers. The framework's states set and read them here; the
// application root answers them as its own.
class CloudSaveControllers {
 public:
  static std::shared_ptr<AndroidPlayGamesServicesController> AndroidPlayGamesServices();
  static void SetAndroidPlayGamesServices(std::shared_ptr<AndroidPlayGamesServicesController> controller);
  static std::shared_ptr<ISocialController> Social();
  static void SetSocial(std::shared_ptr<ISocialController> controller);
};

}  // namespace core
