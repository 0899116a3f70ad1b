#pragma once

namespace core {

// Served by the back key: the newest registered handler first, each once per registration.
class IBackButtonHandler {
 public:
  virtual ~IBackButtonHandler() = default;
  virtual void OnBackButton() = 0;
};

}  // namespace core
