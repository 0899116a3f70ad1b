#pragma once

#include <functional>
#include <memory>

namespace core {

class CameraController;

// Leads to the application's camera controller. The application root installs the source; before
// start-up there is none.
class CameraControllerLookup {
 public:
  using Source = std::function<std::shared_ptr<CameraController>()>;

  static void SetSource(Source source);
  // The camera controller, or nothing.
  static std::shared_ptr<CameraController> Get();
};

}  // namespace core
