#pragma once

#include <cstdint>

namespace core {

// What a table row does with a signal it reacts to.
enum class SignalHandlingType : std::int32_t {
  None = 0,
  VisualEffect = 10,
  UiNotification = 30,
  RedirectToEntity = 40,
  RedirectToSceneObject = 50,
  Custom = 60,
  Debug = 500,
};

}  // namespace core
