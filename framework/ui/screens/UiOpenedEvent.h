#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"

namespace core {

// A main screen was opened: UiOpened:<screen name>:<the hero's age group>.
class UiOpenedEvent final : public AnalyticsEventHandlerBase {
 public:
  static constexpr std::string_view UiOpened = "UiOpened";

  explicit UiOpenedEvent(std::string uiName) : UiName(std::move(uiName)) {}

  // The running game's hero's age group, "" without a hero (the identifier then ends at the name);
  // the game installs it.
  using AgeGroupSource = std::function<std::string()>;
  static void SetAgeGroupSource(AgeGroupSource source);

  std::string UiName;

 protected:
  void InnerAutoLog() override;
};

}  // namespace core
