/*
 * Runs the localization controller on asset rows and checks it mostly through the static
 * Localization calls that other code uses. The tests cover filling patterns with tokens and inner
 * keys, choosing a source from settings and device language, answers when a source or the system
 * is absent, stopping cycles, and telling scene components about a language change. Most start the
 * controller with StartLocalization first; a test that starts it again disables the old one and
 * destroys the asset system object in between.
 */
#include <gtest/gtest.h>

#include "framework/entities/messages/Initialized.h"
#include "framework/services/localization/IChangeLanguageCallbackReceiver.h"
#include "framework/services/localization/ImmutableToken.h"
#include "framework/services/localization/LocalizationSource.h"
#include "framework/services/localization/PatternKeyToken.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/framework/services/localization/LocalizationWorld.h"

namespace core::testing {
namespace {

using nlohmann::json;
using platform::SystemLanguage;

// A token whose text is the same whatever the source, which keeps the expected strings independent
// of the lookup under test.
std::shared_ptr<const Token> Fixed(const std::string& key, const std::string& content) {
  return std::make_shared<ImmutableToken>(key, content);
}

class LocalizationControllerTest : public LocalizationWorld {
 protected:
  // English and Russian sources, the default English; Russian for the Russian device language.
  std::vector<json> Rows(json settings = nullptr) {
    // A null argument stands for the default settings, so a test passes its own only when the
    // choice of source matters.
    if (settings.is_null())
      settings = {{"defaultSource", "English"},
                  {"languageSourceEntries", {{{"systemLanguage", 2}, {"localizationSource", "Russian"}}}}};
    // Entries differ in what they declare. "Plain" contains [Name] without listing it, "Twice"
    // appears two times, and "Open" lists an inner key that no entry defines; each one feeds a
    // case of the table in the first test.
    return {SettingsRow(settings), BlueprintRow(),
            SourceRow("English", {Entry("Greeting", "Hello, [Name]! Bye, [Name].", {"[Name]"}),
                                  Entry("Plain", "No placeholders [Name]"),
                                  Entry("Level", "level [N]", {"[N]"}),
                                  Entry("Reached", "You reached Level!", {"[N]"}, {"Level"}),
                                  Entry("Unit", "years"),
                                  Entry("Twice", "first"),
                                  Entry("Twice", "second"),
                                  Entry("Open", "Missing inner Nowhere", {}, {"Nowhere"})}),
            SourceRow("Russian", {Entry("Greeting", "Привет, [Name]!", {"[Name]"})})};
  }
};

TEST_F(LocalizationControllerTest, KeysTokensAndInnerKeys) {
  ASSERT_NE(StartLocalization(Rows()), nullptr);
  // Registered before the table runs, so every case sees this global token. Call tokens with the
  // same key take precedence over it, and it fills in when the call brings only other keys.
  controller->RegisterToken(Fixed("[Name]", "Global"));
  struct Case {
    const char* name;
    std::string key;
    Tokens tokens;
    std::string expected;
  };
  // For "Reached", the inner key Level is replaced by its own pattern "level [N]", and the
  // caller's [N] then turns "You reached level [N]!" into "You reached level 3!". Without that
  // token the placeholder stays visible.
  const Case cases[] = {
      {"missing key", "Nobody knows", {}, "Nobody knows"},
      {"call token at every place", "Greeting", {Fixed("[Name]", "Ann")}, "Hello, Ann! Bye, Ann."},
      {"the first call token of a key", "Greeting", {Fixed("[Name]", "Ann"), Fixed("[Name]", "Bob")}, "Hello, Ann! Bye, Ann."},
      {"global token without a call token", "Greeting", {Fixed("[Other]", "x")}, "Hello, Global! Bye, Global."},
      {"unlisted token key stays", "Plain", {Fixed("[Name]", "Ann")}, "No placeholders [Name]"},
      {"inner key with the caller's tokens", "Reached", {Fixed("[N]", "3")}, "You reached level 3!"},
      {"inner key, token missing", "Reached", {}, "You reached level [N]!"},
      {"pattern-key token", "Greeting", {std::make_shared<PatternKeyToken>("[Name]", "Unit")}, "Hello, years! Bye, years."},
      {"the later entry of a key", "Twice", {}, "second"},
      {"missing inner key stays", "Open", {}, "Missing inner Nowhere"},
  };
  for (const auto& c : cases) EXPECT_EQ(Localization::Localize(c.key, c.tokens), c.expected) << c.name;
  // Missing keys, missing tokens and missing inner keys are ordinary results here and must not log
  // anything.
  EXPECT_TRUE(log.Empty()) << log.Errors().front();

  // Registering a key again replaces its token instead of keeping the first, and asking for an
  // unregistered key gives null.
  controller->RegisterToken(Fixed("[Name]", "Replaced"));
  EXPECT_EQ(controller->GetToken("[Name]")->Localize({}), "Replaced");
  EXPECT_EQ(controller->GetToken("[None]"), nullptr);
}

TEST_F(LocalizationControllerTest, TheSourceFollowsTheForcedLanguageTheDeviceAndTheDefault) {
  struct Case {
    const char* name;
    json settings;
    SystemLanguage device;
    std::string expected;
  };
  // Language 2 is listed twice with different sources; the Russian device case expects the first
  // of them to win.
  const json entries = {{{"systemLanguage", 1}, {"localizationSource", "English"}},
                        {{"systemLanguage", 2}, {"localizationSource", "Russian"}},
                        {{"systemLanguage", 2}, {"localizationSource", "English"}}};
  // The order of choice is the forced language, then the device's entry, then the default. With
  // "Klingon" forced and a Russian device, no such source exists, so the entry for language 2
  // gives the Russian text. An entry naming "German", which has no asset, falls through to the
  // English default.
  const Case cases[] = {
      {"device language", {{"defaultSource", "English"}, {"languageSourceEntries", entries}}, SystemLanguage::Russian, "Привет, A!"},
      {"no entry: default", {{"defaultSource", "Russian"}, {"languageSourceEntries", entries}}, SystemLanguage::German, "Привет, A!"},
      {"forced language", {{"defaultSource", "English"}, {"overrideSystemLanguage", true}, {"overridenLanguage", "Russian"}},
       SystemLanguage::English, "Привет, A!"},
      {"forced language missing: the device's", {{"overrideSystemLanguage", true}, {"overridenLanguage", "Klingon"},
                                                 {"defaultSource", "English"}, {"languageSourceEntries", entries}},
       SystemLanguage::Russian, "Привет, A!"},
      {"forced and device missing: default", {{"overrideSystemLanguage", true}, {"overridenLanguage", ""},
                                              {"defaultSource", "Russian"}},
       SystemLanguage::English, "Привет, A!"},
      {"entry naming no asset: default", {{"defaultSource", "English"},
                                          {"languageSourceEntries", {{{"systemLanguage", 5}, {"localizationSource", "German"}}}}},
       SystemLanguage::German, "Hello, A! Bye, A."},
  };
  for (const auto& c : cases) {
    // Adds the case name to any failure in this round, including the fatal one below, which would
    // otherwise not tell which settings were in use.
    SCOPED_TRACE(c.name);
    // Set before the start, so the controller already sees this device language when it picks its
    // source.
    engine.Application().SetSystemLanguageOverride(c.device);
    ASSERT_NE(StartLocalization(Rows(c.settings)), nullptr);
    EXPECT_EQ(Localization::Localize("Greeting", {Fixed("[Name]", "A")}), c.expected);
    // Each round brings its own rows, so the controller is disabled and the asset system object
    // destroyed before the next start builds new ones.
    controller->Disable();
    assetSystemObject.lock()->Destroy();
  }
}

TEST_F(LocalizationControllerTest, AvailableLanguagesSkipEmptyAndRepeatedSources) {
  ASSERT_NE(StartLocalization(Rows({{"defaultSource", "English"},
                                    {"languageSourceEntries",
                                     {{{"systemLanguage", 1}, {"localizationSource", "A"}},
                                      {{"systemLanguage", 2}, {"localizationSource", ""}},
                                      {{"systemLanguage", 3}, {"localizationSource", "B"}},
                                      {{"systemLanguage", 4}, {"localizationSource", "A"}}}}})),
            nullptr);
  // The entries A, empty, B, A shrink to A and B in order of first appearance. Neither has an
  // asset among the rows, so the list comes from the settings and does not depend on the sources
  // being there.
  EXPECT_EQ(controller->AvailableLanguages(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(LocalizationControllerTest, WithoutAnySourceAKeyIsItsTextAndTheGapIsLoggedOnce) {
  ASSERT_NE(StartLocalization({SettingsRow({{"defaultSource", "Nowhere"}}), BlueprintRow()}), nullptr);
  EXPECT_EQ(controller->Source(), nullptr);
  // Drops whatever the start itself logged, so the count below covers the two lookups alone: two
  // missing texts, but a single error.
  log.Clear();
  EXPECT_EQ(Localization::Localize("Greeting"), "Greeting");
  EXPECT_EQ(Localization::Localize("Other"), "Other");
  EXPECT_EQ(log.Errors().size(), 1u);

  // No settings at all: the controller still answers.
  controller->Disable();
  assetSystemObject.lock()->Destroy();
  ASSERT_NE(StartLocalization({BlueprintRow()}), nullptr);
  EXPECT_EQ(Localization::Localize("Greeting"), "Greeting");
}

TEST_F(LocalizationControllerTest, WithoutASystemAKeyIsItsTextAndTheGapIsLoggedOnce) {
  // The controller is not started in this test, so no system lookup is installed. This gap is
  // counted as a warning, unlike the error logged when a controller runs without a source.
  EXPECT_EQ(Localization::Localize("Early"), "Early");
  EXPECT_EQ(Localization::Localize("Early too"), "Early too");
  EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST_F(LocalizationControllerTest, CyclesStopWithTheKey) {
  // Three ways to loop: A and B name each other as inner keys, Self names itself, and Loop returns
  // to itself through a token. "Fine" contains the letter A but lists no inner key, so it is no
  // part of the cycle and its text stays as written.
  ASSERT_NE(StartLocalization({SettingsRow({{"defaultSource", "English"}}), BlueprintRow(),
                               SourceRow("English", {Entry("A", "a B", {}, {"B"}), Entry("B", "b A", {}, {"A"}),
                                                     Entry("Self", "Self Self Self Self", {}, {"Self"}),
                                                     Entry("Loop", "loop [T]", {"[T]"}),
                                                     Entry("Fine", "fine A")})}),
            nullptr);
  // The token localizes the key "Loop", whose pattern needs [T] again, so this cycle runs through
  // a global token rather than inner keys.
  controller->RegisterToken(std::make_shared<PatternKeyToken>("[T]", "Loop"));
  // The outer key replaces the whole text; no partly filled "a b" is left over.
  EXPECT_EQ(Localization::Localize("A"), "A");
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(Localization::Localize("Self"), "Self");
  EXPECT_EQ(Localization::Localize("Loop"), "Loop");
  // One error for each failed lookup, even for Self, whose key occurs four times in its pattern:
  // one from A plus these two makes three.
  EXPECT_EQ(log.Errors().size(), 3u);
  // A lookup after a cycle is not affected by it.
  EXPECT_EQ(Localization::Localize("Fine"), "fine A");
}

// A text component that counts the language changes it hears.
class LanguageListener final : public platform::EngineComponent, public IChangeLanguageCallbackReceiver {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<LanguageListener>(*this); }
  // Localizes inside the callback, so the recorded text shows whether the new source is already in
  // place when receivers are told; the number of records shows how often they were.
  void OnLanguageChanged() override { heard.push_back(Localization::Localize("Greeting", {Fixed("[Name]", "A")})); }
  std::vector<std::string> heard;
};

TEST_F(LocalizationControllerTest, ForcingALanguageTellsTheScenesTexts) {
  ASSERT_NE(StartLocalization(Rows()), nullptr);
  const auto first = platform::SceneObject::Create("First")->AddComponent<LanguageListener>();
  const auto second = platform::SceneObject::Create("Second")->AddComponent<LanguageListener>();

  // No source has this name, so the current one stays and no receiver is called.
  controller->ForceChangeLanguage("Klingon");
  EXPECT_TRUE(first->heard.empty());
  EXPECT_EQ(Localization::Localize("Greeting", {Fixed("[Name]", "A")}), "Hello, A! Bye, A.");

  controller->ForceChangeLanguage("Russian");
  // Exactly one record each, already in Russian: both objects are told once, after the switch.
  EXPECT_EQ(first->heard, std::vector<std::string>{"Привет, A!"});
  EXPECT_EQ(second->heard, std::vector<std::string>{"Привет, A!"});
}

TEST_F(LocalizationControllerTest, TheControllerAnnouncesItsInitialization) {
  std::shared_ptr<LocalizationController> announced;
  // Subscribed before the start because the message is sent while StartLocalization runs, and the
  // check follows directly after it.
  broker->Receive<Initialized<LocalizationController>>().Subscribe(
      [&](const Initialized<LocalizationController>& message) { announced = message.inited; });
  ASSERT_NE(StartLocalization(Rows()), nullptr);
  // The message must carry the very controller the fixture holds, not another instance.
  EXPECT_EQ(announced, controller);
  EXPECT_NE(controller->GetCommonLocalizationKeys(), nullptr);
}

}  // namespace
}  // namespace core::testing
