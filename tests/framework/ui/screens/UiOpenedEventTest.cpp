#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/screens/UiOpenedEvent.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"

namespace core {
namespace {

// The screen's name and the hero's age group as the game supplies it; without a hero the identifier
// ends at the name.
TEST(UiOpenedEventTest, NamesTheScreenAndTheHerosAgeGroup) {
  const auto recording = std::make_shared<platform::RecordingAnalyticsSink>();
  platform::Analytics::Use(recording);
  UiOpenedEvent("Social").AutoLog();
  UiOpenedEvent::SetAgeGroupSource([] { return std::string("Age: 18-25"); });
  UiOpenedEvent("Regular Expanses").AutoLog();
  UiOpenedEvent::SetAgeGroupSource(nullptr);
  platform::Analytics::Use(nullptr);
  EXPECT_EQ(recording->EventIds(), (std::vector<std::string>{"UiOpened:Social", "UiOpened:Regular Expanses:Age: 18-25"}));
}

}  // namespace
}  // namespace core
