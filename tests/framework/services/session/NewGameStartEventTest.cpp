/*
 * Logs NewGameStartEvent and checks the count it keeps in the preferences, the analytics event it
 * sends and the line it writes to the log. The fixture installs a memory store and a recording
 * sink through process-wide setters, which is how the event finds them without being handed
 * either. The last test swaps the store for one backed by a file, to read the count back from
 * disk.
 */
#include <gtest/gtest.h>

#include "framework/services/session/NewGameStartEvent.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/preferences/FilePreferencesStore.h"
#include "platform/engine/preferences/MemoryPreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "tests/support/TempFolder.h"

namespace core {
namespace {

class NewGameStartEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Preferences::Use(std::make_shared<platform::MemoryPreferencesStore>());
    platform::Analytics::Use(recording);
  }
  void TearDown() override {
    // The store, the sink and the gender source are static state. Left in place, the "Female"
    // source set by one test would still answer in the next.
    platform::Preferences::Use(nullptr);
    platform::Analytics::Use(nullptr);
    NewGameStartEvent::SetHeroGenderSource(nullptr);
  }

  std::shared_ptr<platform::RecordingAnalyticsSink> recording = std::make_shared<platform::RecordingAnalyticsSink>();
  platform::LogCapture log;
};

TEST_F(NewGameStartEventTest, EachNewGameRaisesTheCount) {
  NewGameStartEvent().AutoLog();
  // The gender source is asked at logging time: with none set the second part of the id reads
  // MissingEventName, and from here on it reads Female.
  NewGameStartEvent::SetHeroGenderSource([] { return std::string("Female"); });
  NewGameStartEvent().AutoLog();
  EXPECT_EQ(recording->EventIds(), (std::vector<std::string>{"NewGameStart:MissingEventName:Count:1", "NewGameStart:Female:Count:2"}));
  EXPECT_EQ(recording->Events().back().value, 2.0f);
  EXPECT_EQ(platform::Preferences::GetInt("Count"), 2);
  EXPECT_EQ(log.Infos(), (std::vector<std::string>{"New games count: 1", "New games count: 2"}));

  // The reset affects the count alone: the next event is numbered 1 again, but still carries
  // Female from the source set above.
  NewGameStartEvent::ResetNewGamesCount();
  NewGameStartEvent().AutoLog();
  EXPECT_EQ(recording->EventIds().back(), "NewGameStart:Female:Count:1");
}

// The count reaches the preferences file as it changes: a game that is killed, or quits without any
// other preference changing, still starts the next run at the count it reached.
TEST_F(NewGameStartEventTest, TheCountOutlivesTheRun) {
  testsupport::TempFolder folder;
  const auto path = folder / platform::FilePreferencesStore::FileName;
  platform::Preferences::Use(std::make_shared<platform::FilePreferencesStore>(path));
  NewGameStartEvent().AutoLog();
  NewGameStartEvent().AutoLog();
  // Releases the store in use before a second one opens the same path, so the 2 has to come from
  // the file. The default of 0 would show a count that was not written.
  platform::Preferences::Use(nullptr);
  EXPECT_EQ(platform::FilePreferencesStore(path).GetInt("Count", 0), 2);
}

}  // namespace
}  // namespace core
