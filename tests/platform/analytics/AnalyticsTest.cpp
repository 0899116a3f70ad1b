/*
 * Follows design events from the static Analytics calls to the installed sink, and checks the JSON
 * lines that the file sink makes of them. Analytics keeps its sink and custom dimension between
 * calls, so the fixture resets both after each test. The file tests build a sink themselves and
 * send events straight to it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/analytics/Analytics.h"
#include "platform/analytics/FileAnalyticsSink.h"
#include "platform/analytics/NullAnalyticsSink.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/core/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  // Without this reset the dimension "3" set by one test could show up on another test's events.
  void TearDown() override {
    Analytics::Use(nullptr);
    Analytics::SetCustomDimension01("");
  }
};

TEST_F(AnalyticsTest, EventsCarryTheCustomDimensionSetBeforeThem) {
  const auto recording = std::make_shared<RecordingAnalyticsSink>();
  Analytics::Use(recording);
  Analytics::NewDesignEvent("A");
  Analytics::SetCustomDimension01("3");
  Analytics::NewDesignEvent("B", 2.5f);
  Analytics::NewDesignEvent("C", {{"CurrentHealth", 80.0f}});
  // An event takes the dimension in force when it is sent: A went out before the call and has
  // none, while B and C carry "3".
  EXPECT_EQ(recording->Events(), (std::vector<DesignEvent>{{"A", std::nullopt, {}, ""},
                                                             {"B", 2.5f, {}, "3"},
                                                             {"C", std::nullopt, {{"CurrentHealth", 80.0f}}, "3"}}));

  // Neither a sink that drops events nor no sink at all may fail or reach the earlier recorder,
  // whose count stays at 3.
  Analytics::Use(std::make_shared<NullAnalyticsSink>());
  Analytics::NewDesignEvent("Dropped");
  Analytics::Use(nullptr);
  Analytics::NewDesignEvent("Dropped too");
  EXPECT_EQ(recording->Events().size(), 3u);
}

TEST_F(AnalyticsTest, TheFileSinkAppendsOneJsonLinePerEvent) {
  testsupport::TempFolder temp;
  const auto path = temp.Path() / "user" / std::string(FileAnalyticsSink::FileName);
  {
    // The scope destroys the first sink before a second one opens the same path, as when the game
    // is started again.
    FileAnalyticsSink sink(path);
    sink.Send({"NewGameStart:Male:Count:1", 1.0f, {}, "1"});
    sink.Send({"Multi-field Experiment", std::nullopt, {{"CurrentHealth", 80.5f}, {"CurrentMana", 0.0f}}, ""});
  }
  FileAnalyticsSink later(path);
  later.Send({"ItemBuy:Sword:Age: 18-25", std::nullopt, {}, "20"});

  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  // The third line follows the first two, so the later sink appended instead of truncating. An
  // absent value, an empty field list and an empty dimension leave their keys out, and whole
  // numbers keep their ".0".
  EXPECT_EQ(text.str(),
            "{\"event\":\"NewGameStart:Male:Count:1\",\"value\":1.0,\"customDimension01\":\"1\"}\n"
            "{\"event\":\"Multi-field Experiment\",\"fields\":{\"CurrentHealth\":80.5,\"CurrentMana\":0.0}}\n"
            "{\"event\":\"ItemBuy:Sword:Age: 18-25\",\"customDimension01\":\"20\"}\n");
}

TEST_F(AnalyticsTest, AnUnwritableFileIsReportedOnceAndEventsAreDropped) {
  testsupport::TempFolder temp;
  LogCapture log;
  // Opening a folder for writing fails, so both sends fail, yet the log must hold one error and
  // not two.
  FileAnalyticsSink sink(temp.Path());  // a folder, not a file
  sink.Send({"A", std::nullopt, {}, ""});
  sink.Send({"B", std::nullopt, {}, ""});
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AnalyticsTest, InvalidTextIsReplacedNotThrown) {
  // The byte FF never occurs in valid UTF-8. It becomes EF BF BD, the encoding of the replacement
  // character U+FFFD, so one bad name does not cost the whole event.
  const std::string line = FileAnalyticsSink::ToJsonLine({std::string("Item:\xff"), std::nullopt, {}, ""});
  EXPECT_EQ(line, "{\"event\":\"Item:\xEF\xBF\xBD\"}\n");
}

}  // namespace
}  // namespace platform
