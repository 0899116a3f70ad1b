/*
 * Checks the services an application gets from the engine: opening web addresses, focus, pause and
 * quit notices, data folders and the system language. Most tests reach them through the fixture's
 * App(), while command-line parsing and locale names are tested on their own. Parsed options feed
 * the folder choice, where a given folder replaces the default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/application/RecordingUrlOpener.h"
#include "platform/engine/application/SystemLanguages.h"
#include "platform/engine/time/ManualClock.h"

namespace platform {
namespace {

class ApplicationServicesTest : public ::testing::Test {
 protected:
  ApplicationServices& App() { return engine.Application(); }

  // GoogleTest builds a new fixture for each test, so the tests that expect no opener or no
  // folders yet start with a new engine.
  Engine engine{std::make_shared<ManualClock>()};
};

TEST_F(ApplicationServicesTest, OpensOnlyHttpsAddresses) {
  const auto opener = std::make_shared<RecordingUrlOpener>();
  App().SetUrlOpener(opener);
  LogCapture capture;
  struct Case {
    std::string url;
    bool opened;
  };
  // The scheme is compared without regard to case and must be followed by a host. Spaces and line
  // breaks are refused wherever they stand, so a leading space fails too.
  const std::vector<Case> cases = {
      {"https://example.com/legal?lang=ru#terms", true},
      {"HTTPS://Example.com", true},
      {"http://example.com", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"market://details?id=game", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.com", false},
      {"https://example.com/\nfake log line", false},
      {" https://example.com", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(App().OpenUrl(c.url), c.opened) << c.url;
    if (c.opened) expected.push_back(c.url);
  }
  EXPECT_EQ(opener->Opened(), expected);
  // One error for each refused address: 12 cases less 2 opened gives 10.
  EXPECT_EQ(capture.Errors().size(), cases.size() - expected.size());
  // A refused address may contain a line break, which must not split its log entry into what looks
  // like two.
  for (const auto& line : capture.Errors()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(ApplicationServicesTest, WithoutAnOpenerNothingIsOpened) {
  LogCapture capture;
  EXPECT_FALSE(App().OpenUrl("https://example.com"));
  EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST_F(ApplicationServicesTest, FocusAndPauseAreAnnouncedOnChangeAndQuitOnce) {
  std::vector<std::string> heard;
  App().OnFocusChanged().Subscribe([&](const bool& focused) { heard.push_back(focused ? "focus" : "blur"); });
  App().OnPauseChanged().Subscribe([&](const bool& paused) { heard.push_back(paused ? "pause" : "resume"); });
  App().OnQuitting().Subscribe([&](const Unit&) { heard.push_back("quit"); });
  // This is not heard, because the application counts as focused from the start and only a change
  // is announced.
  App().NotifyFocusChanged(true);
  App().NotifyFocusChanged(false);
  App().NotifyPauseChanged(true);
  App().NotifyPauseChanged(true);
  App().NotifyPauseChanged(false);
  App().Quit();
  // The second request is silent, so listeners that save or clean up on quitting run once.
  App().Quit();
  EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
  EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(ApplicationServicesTest, FoldersComeFromTheCommandLineOrRaiseUntilSet) {
  // Reading a folder before SetFolders is an error, so a forgotten setup step shows at once and
  // files do not land in a wrong place.
  EXPECT_THROW(App().PersistentDataPath(), InvalidOperationException);
  // The unknown "--verbose" between the two options must not disturb either of them.
  const std::vector<std::string> arguments = {"--user-dir", "/tmp/user", "--verbose", "--data-dir=/opt/data"};
  App().SetFolders(ApplicationFolders::Resolve(CommandLineOptions::Parse(arguments), "/opt/game/bin/lifesim"));
  EXPECT_EQ(App().PersistentDataPath(), std::filesystem::path("/tmp/user"));
  EXPECT_EQ(App().DataPath(), std::filesystem::path("/opt/data"));

  const ApplicationFolders defaults = ApplicationFolders::Resolve(CommandLineOptions{}, "/opt/game/bin/lifesim");
  // Without an option the data folder sits beside the program: the file name "lifesim" is dropped
  // from its path and "data" is added.
  EXPECT_EQ(defaults.dataPath, std::filesystem::path("/opt/game/bin/data"));
  EXPECT_FALSE(defaults.persistentDataPath.empty());
}

TEST(CommandLineOptionsTest, ParsesBothFormsAndKeepsOtherArguments) {
  const char* argv[] = {"lifesim", "--data-dir", "d1", "-x", "--user-dir=u", "--data-dir=d2", "file", "--cloud-dir", "c"};
  // The count of 9 includes the program's name, which is skipped and so does not appear among the
  // other arguments.
  const CommandLineOptions options = CommandLineOptions::Parse(9, argv);
  // The option is given twice, first as "d1" and then as "d2", and the last one wins.
  EXPECT_EQ(options.dataDir, std::filesystem::path("d2"));
  EXPECT_EQ(options.userDir, std::filesystem::path("u"));
  EXPECT_EQ(options.cloudDir, std::filesystem::path("c"));
  EXPECT_FALSE(CommandLineOptions::Parse(std::vector<std::string>{}).cloudDir.has_value());
  EXPECT_EQ(options.otherArguments, (std::vector<std::string>{"-x", "file"}));
  EXPECT_FALSE(options.noAnalytics);
  EXPECT_TRUE(CommandLineOptions::Parse(std::vector<std::string>{"--no-analytics"}).noAnalytics);

  // An option with its value missing or empty raises an error, in the spaced form as well as with
  // the equals sign.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--user-dir"},
                                              std::vector<std::string>{"--data-dir="},
                                              std::vector<std::string>{"--user-dir", ""}})
    EXPECT_THROW(CommandLineOptions::Parse(bad), ArgumentException) << bad[0];
  // A look-alike flag is not the flag.
  EXPECT_EQ(CommandLineOptions::Parse(std::vector<std::string>{"--data-dirs"}).otherArguments.size(), 1u);
}

TEST(SystemLanguagesTest, ReadsTheLanguageOfTheLocale) {
  EXPECT_EQ(SystemLanguages::FromLocale("ru_RU.UTF-8"), SystemLanguage::Russian);
  EXPECT_EQ(SystemLanguages::FromLocale("en"), SystemLanguage::English);
  // Case does not matter, and the letters before the underscore decide.
  EXPECT_EQ(SystemLanguages::FromLocale("DE_de"), SystemLanguage::German);
  EXPECT_EQ(SystemLanguages::FromLocale("sr@latin"), SystemLanguage::Unknown);
  // "C" and "POSIX" are standard locale names that stand for no language.
  EXPECT_EQ(SystemLanguages::FromLocale("C"), SystemLanguage::Unknown);
  EXPECT_EQ(SystemLanguages::FromLocale("POSIX"), SystemLanguage::Unknown);
  // LC_ALL wins over LC_MESSAGES, which wins over LANG; empty ones do not count.
  EXPECT_EQ(SystemLanguages::FromLocaleVariables("uk_UA.UTF-8", "ru_RU", "en_US"), SystemLanguage::Ukrainian);
  EXPECT_EQ(SystemLanguages::FromLocaleVariables("", "ru_RU", "en_US"), SystemLanguage::Russian);
  EXPECT_EQ(SystemLanguages::FromLocaleVariables(nullptr, nullptr, "fr_FR"), SystemLanguage::French);
  EXPECT_EQ(SystemLanguages::FromLocaleVariables(nullptr, nullptr, nullptr), SystemLanguage::Unknown);
}

TEST_F(ApplicationServicesTest, LanguageOverrideWins) {
  App().SetSystemLanguageOverride(SystemLanguage::Japanese);
  EXPECT_EQ(App().GetSystemLanguage(), SystemLanguage::Japanese);
  // An empty optional removes the override, and the answer comes from the environment again. It is
  // compared with FromEnvironment because the machine's language is not known to the test.
  App().SetSystemLanguageOverride(std::nullopt);
  EXPECT_EQ(App().GetSystemLanguage(), SystemLanguages::FromEnvironment());
}

}  // namespace
}  // namespace platform
