/*
 * Tests two managers that hand out localized names from blueprint settings. Body types are found
 * by kind or by race. Hobbies come from a single localized text that holds a JSON array, parsed
 * once per manager and then read by index. Some tests swap the global random source or the
 * localization lookup and put them back before they end.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/services/localization/ILocalizationSystem.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizableText.h"
#include "game/life/traits/BodyTypeManager.h"
#include "game/life/traits/BodyTypesSettings.h"
#include "game/life/traits/BodyTypesSettingsBuilder.h"
#include "game/life/traits/HobbiesComponent.h"
#include "game/life/traits/HobbiesManager.h"
#include "platform/core/EngineRandom.h"
#include "tests/game/life/LifeWorld.h"
#include "tests/support/ScriptedRandomRange.h"

namespace project::testing {
namespace {

using nlohmann::json;

// The key and value given here are the pair that a builder later reports through
// LocalizationKeyValue.
json Text(const std::string& key, const std::string& value) {
  return {{"defineNewKey", true}, {"localizationKey", key}, {"tempValue", value}};
}

// The key is "body" plus the name, so "Thin" becomes "bodyThin", which the expected pairs rely on.
// The kind is written as its number: 1 is read back as Thin and 5 as Fat.
json BodyTypeEntry(int kind, const std::string& name, const std::vector<std::string>& races) {
  return {{"bodyTypeKind", kind}, {"localizableText", Text("body" + name, name)}, {"availableRaceIds", races}};
}

class BodyTypesAndHobbiesTest : public LifeWorld {
 protected:
  // The whole text is passed through unchecked, so a test can also supply something that isn't a
  // list. The blueprint must be added before the manager is created from its name.
  std::shared_ptr<HobbiesManager> HobbiesFrom(const std::string& namesText) {
    AddBlueprint("Hobbies", json::array({
                                {{"component", "TypeComponent"}, {"value", {{"alias", 10013}}}},
                                {{"component", "HobbiesComponent"}, {"value", {{"hobbiesLocalizableText", Text("hobbies", namesText)}}}},
                            }));
    const auto manager = core::ECF::CreateWithEntityBuilder<HobbiesManager>("Hobbies", game);
    manager->Initialize();
    return manager;
  }
};

TEST_F(BodyTypesAndHobbiesTest, BodyTypesByKindAndByRace) {
  const auto blueprint = AddBlueprint(
      "BodyTypes", json::array({
                       {{"component", "TypeComponent"}, {"value", {{"alias", 10014}}}},
                       {{"component", "BodyTypesSettings"},
                        {"value", {{"bodyTypes", json::array({BodyTypeEntry(1, "Thin", {"Human", "Elf"}),
                                                              BodyTypeEntry(5, "Fat", {"Human"}),
                                                              BodyTypeEntry(1, "Slim", {"Elf"})})}}}},
                   }));
  const auto manager = std::dynamic_pointer_cast<BodyTypeManager>(core::ECF::CreateWithEntityBuilder("BodyTypes", game));
  ASSERT_NE(manager, nullptr);
  manager->Initialize();

  // Thin and Slim share kind 1, and the lookup by kind returns the one that stands first in the
  // settings. A kind without an entry, such as Normal here, gives null.
  ASSERT_NE(manager->GetBodyType(BodyTypeKind::Thin), nullptr);
  EXPECT_EQ(manager->GetBodyType(BodyTypeKind::Thin)->Name(), "Thin");
  EXPECT_EQ(manager->GetBodyType(BodyTypeKind::Fat)->Name(), "Fat");
  EXPECT_EQ(manager->GetBodyType(BodyTypeKind::Unknown), nullptr);
  EXPECT_EQ(manager->GetBodyType(BodyTypeKind::Normal), nullptr);

  // Keeps the order in which the manager returns the types, so the comparisons below check the
  // order as well.
  const auto names = [&](const std::string& race) {
    std::vector<std::string> found;
    for (const auto& bodyType : manager->GetBodyTypes(race)) found.push_back(bodyType->Name());
    return found;
  };
  EXPECT_EQ(names("Human"), (std::vector<std::string>{"Thin", "Fat"}));
  // Two types of the same kind are both listed for a race; an unknown race gives an empty list.
  EXPECT_EQ(names("Elf"), (std::vector<std::string>{"Thin", "Slim"}));
  EXPECT_TRUE(names("Cat").empty());

  // The builder offers each name to the localization tooling, in settings order.
  const auto* builder = dynamic_cast<const BodyTypesSettingsBuilder*>(blueprint->componentBuilders[1].get());
  ASSERT_NE(builder, nullptr);
  EXPECT_EQ(builder->LocalizationKeyValue(),
            (std::vector<core::LocalizationKeyValuePair>{{"bodyThin", "Thin"}, {"bodyFat", "Fat"}, {"bodySlim", "Slim"}}));
  EXPECT_TRUE(log.Empty());
}

TEST_F(BodyTypesAndHobbiesTest, HobbyNamesByIndexAndAtRandomOutsideTheList) {
  const auto manager = HobbiesFrom(R"(["Chess", "Fishing", "Opera"])");
  EXPECT_EQ(manager->HobbiesCount(), 3);
  EXPECT_EQ(manager->Hobbies(), (std::vector<std::string>{"Chess", "Fishing", "Opera"}));
  // Names follow the order of the requested indexes, not that of the list.
  EXPECT_EQ(manager->GetHobbies({2, 0}), (std::vector<std::string>{"Opera", "Chess"}));

  // An index past the list is drawn again on every reading.
  auto random = std::make_shared<testsupport::ScriptedRandomRange>();
  // Index 3 is the first one past a list of three. The scripted draws 1 and 2 then pick Fishing
  // and Opera.
  random->Int(1).Int(2);
  platform::EngineRandom::Set(random);
  EXPECT_EQ(manager->GetHobbies({3}), (std::vector<std::string>{"Fishing"}));
  EXPECT_EQ(manager->GetHobbies({3}), (std::vector<std::string>{"Opera"}));
  // The random source is static, so without this reset the scripted one would stay in place for
  // later tests.
  platform::EngineRandom::Set(nullptr);
  // Each reading made one draw of its own, from 0 up to the list's size; the valid indexes 2 and 0
  // above needed none.
  EXPECT_EQ(random->intCalls, (std::vector<testsupport::ScriptedRandomRange::IntCall>{{0, 3}, {0, 3}}));
  EXPECT_TRUE(log.Empty());
}

// One text per key in the chosen language.
class TwoLanguages final : public core::ILocalizationSystem {
 public:
  // The language is read on every call, so a change takes effect with the next lookup. Keys other
  // than "hobbies" come back unchanged.
  std::string Localize(const std::string& key, const core::Tokens&) override {
    if (key != "hobbies") return key;
    return language == "English" ? R"(["Chess", "Fishing"])" : R"(["Schach", "Angeln"])";
  }
  std::shared_ptr<const core::Token> GetToken(const std::string&) const override { return nullptr; }
  void RegisterToken(std::shared_ptr<const core::Token>) override {}
  std::string language = "English";
};

TEST_F(BodyTypesAndHobbiesTest, HobbyIndexesKeepTheirPlaceAcrossALanguageChange) {
  const auto languages = std::make_shared<TwoLanguages>();
  // The lambda holds its own shared pointer, which keeps the fake alive for as long as the lookup
  // is set.
  core::Localization::SetSystemLookup([languages] { return languages; });
  // The blueprint's own text doesn't matter here, because the installed system answers for the key
  // "hobbies".
  const auto english = HobbiesFrom("unused");
  const std::vector<std::int32_t> chosen = {1};
  EXPECT_EQ(english->GetHobbies(chosen), (std::vector<std::string>{"Fishing"}));

  // The names were parsed when the manager was attached; the next game's manager reads the new language.
  languages->language = "German";
  EXPECT_EQ(english->GetHobbies(chosen), (std::vector<std::string>{"Fishing"}));
  // A new game gives the second manager a world of its own. Index 1 is Fishing in one language and
  // Angeln in the other, which works because both lists keep the same order.
  game = std::make_shared<core::Dimension>(core::DimensionName::Game);
  EXPECT_EQ(HobbiesFrom("unused")->GetHobbies(chosen), (std::vector<std::string>{"Angeln"}));
  // The lookup is static too and must not outlast this test.
  core::Localization::SetSystemLookup(nullptr);
}

TEST_F(BodyTypesAndHobbiesTest, AMalformedHobbyListIsLoggedAndEmpty) {
  // The texts are no JSON at all, an object instead of an array, an array with a number in it, and
  // nothing. One wrong element discards the whole list: the third text gives 0 names, not 1.
  for (const std::string text : {"Chess, Fishing", R"({"hobbies": ["Chess"]})", R"(["Chess", 4])", ""}) {
    // The log is shared by all rounds; clearing it lets each text prove that it causes exactly one
    // error.
    log.Clear();
    const auto manager = HobbiesFrom(text);
    EXPECT_EQ(manager->HobbiesCount(), 0) << text;
    EXPECT_EQ(log.Errors().size(), 1u) << text;
    // An index still gives a name, and nothing is there to draw.
    EXPECT_EQ(manager->GetHobbies({0}), (std::vector<std::string>{""}));
  }
}

}  // namespace
}  // namespace project::testing
