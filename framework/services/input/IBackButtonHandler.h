#pragma once

namespace core {

// Something the back key can close. The input controller serves the newest one pushed, taking it off
// its stack first.
class IBackButtonHandler {
 public:
  virtual ~IBackButtonHandler() = default;
  virtual void OnBackButton() = 0;
};

}  // namespace core
