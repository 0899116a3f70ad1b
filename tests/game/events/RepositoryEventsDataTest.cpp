/*
 * Runs the designer data in the repository through the code that uses it. The fixture starts the
 * asset system and localization, and its tests validate the database, load shared records by id
 * and play a hero's life from birth to death with a fixed seed. The last test stands apart from
 * the fixture: it reads the JSON files directly and compares the kinds they mention with the
 * registered ones. Much of the set-up goes through static lookups, so what is installed before a
 * test has to be withdrawn after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <filesystem>
#include <fstream>
#include <set>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/stat/StatGameEffect.h"
#include "game/events/restrictions/Prerequisite.h"
#include "game/life/records/DesignerKinds.h"
#include "game/life/records/RecordSlot.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/validation/ContentValidator.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/generation/HeroCreation.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/skills/SkillsManager.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/TurnsManager.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/RandomRange.h"
#include "tests/framework/services/AssetWorld.h"

namespace project::testing {
namespace {

// The game's designer data in the repository, read by the asset system the way the game reads it.
class RepositoryEventsDataTest : public core::testing::RepositoryDataWorld {
 protected:
  // A fatal failure in the first step ends SetUp and skips the test body, but GoogleTest still
  // runs TearDown. The dimension and broker sources are in place before the localization
  // controller is created, and the lookup is set before it is initialised.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartAsTheFirstSceneDoes());
    core::DimensionsUtility::SetSource(core::DimensionName::Application, [this] { return application; });
    core::DimensionsUtility::SetBrokerSource(core::DimensionName::Application, [this] { return broker; });
    localization = core::ECF::CreateWithEntityBuilder<core::LocalizationController>("Localization", application);
    ASSERT_NE(localization, nullptr);
    core::Localization::SetSystemLookup([this] { return std::static_pointer_cast<core::ILocalizationSystem>(localization); });
    localization->Initialize();
  }
  // The installed lambdas hold this fixture's address, so they have to go before the fixture is
  // destroyed.
  void TearDown() override {
    core::Localization::SetSystemLookup(nullptr);
    core::DimensionsUtility::ClearSources();
  }

  std::shared_ptr<core::Dimension> application = std::make_shared<core::Dimension>(core::DimensionName::Application);
  std::shared_ptr<core::LocalizationController> localization;
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
};

TEST_F(RepositoryEventsDataTest, TheContentValidatorFindsNothingWrong) {
  const auto assets = core::AssetSystem::Instance();
  ASSERT_NE(assets, nullptr);
  std::vector<std::string> problems = ContentValidator::CheckDatabase(*assets);
  // The spine's settings assets and the screens' templates (UI.*) are of layers above this one; the
  // screens' tests check the database with every layer.
  std::erase_if(problems, [](const std::string& problem) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // problem that merely mentions one of these names further on is kept.
    return problem.rfind("AppConfig: ", 0) == 0 || problem.rfind("GameConfigs: ", 0) == 0 ||
           problem.rfind("PatchesConfig: ", 0) == 0 || problem.rfind("UI.", 0) == 0;
  });
  // Joins what remains into one message with a problem to a line, so a single failure shows the
  // whole list.
  std::string told;
  for (const std::string& problem : problems) told += "\n" + problem;
  EXPECT_TRUE(problems.empty()) << told;
}

TEST_F(RepositoryEventsDataTest, SharedRecordsLoadByIdWithTheirTexts) {
  const auto effect = std::dynamic_pointer_cast<StatGameEffect>(core::AssetSystem::GetObject<GameEffect>("Effect.HealthPlus10"));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Name(), "Effect.HealthPlus10");
  EXPECT_EQ(effect->ExpectedVerbalText(), "Health");
  // Writes to the shared record itself, not to a copy. The text depends on this field: Max adds a
  // suffix to the stat's name.
  effect->statTargetValue = StatTargetValue::Max;
  EXPECT_EQ(effect->ExpectedVerbalText(), "Health (Max)");
  effect->statTargetValue = StatTargetValue::Base;
  EXPECT_EQ(effect->ExpectedIconText(), core::Glyphs::GetGlyphByTypeAlias(core::TypeAlias::HealthStat));

  // A field naming the shared record by id answers the same object.
  const auto again = RecordSlot<GameEffect>::ReadFile({{"ref", "Effect.HealthPlus10"}}, "test.json");
  // Compares pointers, so an equal but separately loaded record would fail.
  EXPECT_EQ(again, effect);
  EXPECT_NE(core::AssetSystem::GetObject<Prerequisite>("Prerequisite.Adult"), nullptr);
  // The message after an expectation is evaluated only when it fails, so front() is not called on
  // an empty log.
  EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

TEST_F(RepositoryEventsDataTest, AHeroLivesThroughTheCatalogsYearlyEvents) {
  const auto game = std::make_shared<core::Dimension>(core::DimensionName::Game);
  const auto gameBroker = std::make_shared<platform::MessageBroker>();
  core::DimensionsUtility::SetSource(core::DimensionName::Game, [game] { return game; });
  core::DimensionsUtility::SetBrokerSource(core::DimensionName::Game, [gameBroker] { return gameBroker; });
  core::Dimension::SetCurrent(game);
  // The first argument is a null pointer that only carries the type T, which lets the compiler
  // deduce it from the call. A failed creation throws, because an ASSERT cannot be used in a
  // lambda that returns a value.
  const auto make = [&]<class T>(std::shared_ptr<T>, const std::string& id) {
    const auto made = core::ECF::CreateWithEntityBuilder<T>(id, game);
    if (!made) throw std::logic_error("no " + id);
    made->Initialize();
    return made;
  };
  // A new game's catalogs, then the hero as hero creation makes it, with its starting relatives; one
  // seed, so the life is the same on every run. The events that give items and pets reach the items
  // and creatures managers; the shops stock pets and drop them each year; kind and cruel choices move
  // the light and the darkness.
  platform::EngineRandom::Set(std::make_shared<platform::RandomRange>(20240601));
  // Each manager is created and initialised before the next one is created, and the events and
  // turns managers come after the whole list. The hero is made last, when the catalogs are ready.
  for (const std::string id : {"RaceManager", "AvatarsManager", "BodyTypeManager", "HobbiesManager", "SexOrientationsManager", "SkillsManager",
                               "RelationsManager", "CreaturesManager", "ProblemsManager", "ItemsManager", "ShopsManager", "LightAndDarkness"}) {
    const auto manager = core::ECF::CreateWithEntityBuilder(id, game);
    ASSERT_NE(manager, nullptr) << id;
    manager->Initialize();
  }
  const auto events = make(std::shared_ptr<GameEventsManager>(), "GameEventsManager");
  const auto turns = make(std::shared_ptr<TurnsManager>(), "TurnsManager");
  const auto hero = HeroCreation::Create(Gender::Female, "Mia");
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->Relations()->GetAliveNpcs().size(), 3u) << "a mother, a father and a friend";

  std::vector<std::string> seen;
  // Answers the current event and whatever follows it, up to 20 in a row. The limit keeps a chain
  // of events that never ends from hanging the test. In the first 30 years, the queue check after
  // the call reports anything left unanswered.
  const auto answerAll = [&] {
    for (int guard = 0; guard < 20 && events->CurrentInstance(); ++guard) {
      const auto current = events->CurrentInstance();
      // The name is noted before the instance is finished, so the list keeps the order in which
      // events were met.
      seen.push_back(current->Name());
      // Ends up as the first acceptable outcome in the settings' order. If none is acceptable it
      // stays null, and the event is finished with that null.
      const Outcome* chosen = nullptr;
      for (const Outcome& outcome : current->GetGameEvent()->Settings().outcomes)
        if (!chosen && outcome.IsAcceptable(current->Target().get(), false)) chosen = &outcome;
      current->FinishAndLaunchOutcome(chosen);
    }
  };
  // Called once, for the first year. After that, EndTurn alone carries the life from one year to
  // the next.
  turns->StartTurn();
  for (int year = 0; year < 30; ++year) {
    answerAll();
    ASSERT_TRUE(events->IsFreeQueue()) << "year " << year;
    turns->EndTurn();
  }
  // The hero starts at age 0 and gains a year with each turn, so after 30 turns both numbers are
  // 30.
  EXPECT_EQ(turns->CurrentTurn(), 30);
  EXPECT_EQ(hero->Age(), 30);
  EXPECT_EQ(seen.front(), "A new life");
  EXPECT_NE(std::find(seen.begin(), seen.end(), "The first school day"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Coming of age"), seen.end());
  EXPECT_GE(events->FinishedInstances().size(), 30u) << "an event each year from the first, and the age events";
  EXPECT_NE(events->GetStoryLog().find("Was born."), std::string::npos);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

  // Old age wears the body down each year, so every life ends.
  int year = 30;
  // Goes on from year 30 until the hero dies. The bound of 130 only keeps the loop finite: a hero
  // still alive then fails the next expectation.
  for (; year < 130 && !hero->GetHealthStat()->IsDead(); ++year) {
    answerAll();
    turns->EndTurn();
  }
  EXPECT_TRUE(hero->GetHealthStat()->IsDead());
  // A range and not an exact age, so a change to the data that shifts the random draws need not
  // break the test.
  EXPECT_GE(hero->Age(), 60);
  EXPECT_LE(hero->Age(), 90);
  EXPECT_GT(hero->Relations()->GetCharacters().size(), 3u) << "people come into a life";
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  // TearDown does not reset these three, so the test does it itself once the life is over.
  GameEventsQueueLookup::Clear();
  platform::EngineRandom::Set(nullptr);
  core::Dimension::SetCurrent(nullptr);
}

// The kinds a JSON value names: each "kind", and the restrictions a pack holds as plain fields.
void CollectKinds(const nlohmann::json& json, std::set<std::string>& kinds) {
  if (json.is_object()) {
    // A "kind" that is not a string is passed over, and the search still goes on into the values
    // below.
    if (const auto kind = json.find("kind"); kind != json.end() && kind->is_string()) kinds.insert(kind->get<std::string>());
    // For the hero and target restrictions the presence of the field is enough. The list of other
    // restrictions counts only when it is an array with something in it.
    if (json.contains("heroRestriction")) kinds.insert("HeroRestriction");
    if (json.contains("targetRestriction")) kinds.insert("TargetRestriction");
    if (const auto others = json.find("otherRestrictions"); others != json.end() && others->is_array() && !others->empty())
      kinds.insert("OtherRestriction");
  }
  // True for objects and arrays alike, and iterating an object visits its values. Numbers, strings
  // and other plain values end the recursion.
  if (json.is_structured())
    for (const auto& element : json) CollectKinds(element, kinds);
}

// Uses TEST without the fixture, because it reads files from disk and needs neither the asset
// system nor localization.
TEST(RepositoryEventsCoverageTest, EveryKindOfRecordIsUsedByTheData) {
  std::set<std::string> used;
  for (const auto& file : std::filesystem::recursive_directory_iterator(LIFESIM_DATA_DIR)) {
    if (file.path().extension() != ".json") continue;
    std::ifstream stream(file.path());
    // With exceptions turned off, text that does not parse gives a discarded value. That is
    // neither object nor array, so such a file adds no kinds.
    CollectKinds(nlohmann::json::parse(stream, nullptr, false), used);
  }
  std::vector<std::string> unused;
  for (const std::string& kind : DesignerKinds::Get().Names())
    if (!used.count(kind)) unused.push_back(kind);
  // Comparing with an empty list, instead of asking whether it is empty, makes GoogleTest print
  // the unused kinds on failure.
  EXPECT_EQ(unused, std::vector<std::string>{}) << "a kind no data uses is untried in the game";
}

}  // namespace
}  // namespace project::testing
