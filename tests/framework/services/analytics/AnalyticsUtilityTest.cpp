/*
 * Pins how event levels are joined into a design event identifier, and how event classes send
 * themselves, directly through AutoLog or from the SendAutoEvent state.
 */
#include <gtest/gtest.h>

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"
#include "framework/services/analytics/AnalyticsUtility.h"
#include "framework/services/analytics/SendAutoEvent.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"

namespace core {
namespace {

TEST(AnalyticsUtilityTest, DesignEventIdentifiers) {
  struct Case {
    std::vector<std::string> levels;
    std::string expected;
  };
  // Empty levels at the end are dropped, empty ones before a filled level become MissingEventName,
  // and the first level is never dropped: {"a", "", "c"} keeps its gap, while {"a", "", "", "",
  // ""} is just "a".
  const Case cases[] = {
      {{"a"}, "a"},
      {{""}, "MissingEventName"},
      {{"", ""}, "MissingEventName"},
      {{"a", "b", "c", "d", "e"}, "a:b:c:d:e"},
      {{"a", "", "c"}, "a:MissingEventName:c"},
      {{"a", "b", ""}, "a:b"},
      {{"a", "", "", "", ""}, "a"},
      {{"", "b"}, "MissingEventName:b"},
      {{"ItemBuy", "", "Age: 18-25"}, "ItemBuy:MissingEventName:Age: 18-25"},
      {{"JobLeave", "Cook", "Fire", ""}, "JobLeave:Cook:Fire"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> l = c.levels;
    // Shorter cases are padded with empty strings, since ToDesignEvent is called with five levels.
    l.resize(5);
    EXPECT_EQ(AnalyticsUtility::ToDesignEvent(l[0], l[1], l[2], l[3], l[4]), c.expected) << c.expected;
  }
  EXPECT_EQ(AnalyticsUtility::EventLevelName(""), "MissingEventName");
  EXPECT_EQ(AnalyticsUtility::EventLevelName("x"), "x");
}

class SampleEvent final : public AnalyticsEventHandlerBase {
 public:
  int sent = 0;

 protected:
  void InnerAutoLog() override { ++sent; }
};

TEST(AnalyticsUtilityTest, AnEventSendsItselfAndNamesItsClass) {
  SampleEvent event;
  event.AutoLog();
  EXPECT_EQ(event.sent, 1);
  // The name includes the namespaces, so moving or renaming the class changes the expected text.
  EXPECT_EQ(event.ToString(), "[core::(anonymous namespace)::SampleEvent]");
}

class CountedEvent final : public AnalyticsEventHandlerBase {
 protected:
  void InnerAutoLog() override { platform::Analytics::NewDesignEvent("Counted"); }
};

TEST(AnalyticsUtilityTest, TheSendingStateSendsANewEventAndCompletes) {
  const auto recording = std::make_shared<platform::RecordingAnalyticsSink>();
  platform::Analytics::Use(recording);
  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<SendAutoEvent<CountedEvent>>(), std::make_shared<SendAutoEvent<CountedEvent>>()})
                  ->IsCompleted());
  // The sink is shared by the process, so it is taken out before the check; the local pointer
  // still owns the recorded events.
  platform::Analytics::Use(nullptr);
  EXPECT_EQ(recording->EventIds(), (std::vector<std::string>{"Counted", "Counted"}));
}

}  // namespace
}  // namespace core
