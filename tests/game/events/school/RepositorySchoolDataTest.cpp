#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/MainController.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/households/Household.h"
#include "game/events/households/HouseholdVariant.h"
#include "game/life/records/RecordSlot.h"
#include "game/events/school/Courses.h"
#include "game/events/school/School.h"
#include "game/events/school/SchoolStatusComponent.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/IntelligenceStat.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/economy/MoneyStat.h"
#include "game/life/skills/SkillsManager.h"
#include "game/life/turns/GameEventsQueueLookup.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/TurnsManager.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/game/life/RepositoryGameWorld.h"
#include "tests/game/life/turns/FakeEventsQueue.h"

namespace project::testing {
namespace {

// The repository's households, school and courses, read by the asset system the way the game reads
// them, with a game-event queue that the test empties by hand.
class RepositorySchoolDataTest : public RepositoryGameWorld {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGameAndLocalization());
    session = core::ECF::CreateWithEntityBuilder<core::SessionController>("GameSession", game);
    ASSERT_NE(session, nullptr);
    core::RunningSession::SetControllerSource([this] { return session; });
    GameEventsQueueLookup::Install(queue);
  }
  void TearDown() override {
    GameEventsQueueLookup::Clear();
    core::RunningSession::SetControllerSource(nullptr);
    core::Localization::SetSystemLookup(nullptr);
    core::Dimension::SetCurrent(nullptr);
    core::DimensionsUtility::ClearSources();
  }

  // The one main controller of the alias, as the loaded game holds it.
  template <class T>
  std::shared_ptr<T> Loaded(core::TypeAlias alias) {
    const auto entities = game->GetEntitiesByType(alias);
    return entities.empty() ? nullptr : core::EntityBindingsUtility::MainController<T>(*entities.front());
  }

  // The bytes of every entity of the mechanics that a year of school and households touches.
  std::map<std::string, std::vector<std::uint8_t>> MechanicsBytes() const {
    std::map<std::string, std::vector<std::uint8_t>> bytes;
    for (const core::TypeAlias alias : {core::TypeAlias::TurnsManager, core::TypeAlias::GameEventsManager, core::TypeAlias::GameEventInstance,
                                        core::TypeAlias::School, core::TypeAlias::Study, core::TypeAlias::Hero, core::TypeAlias::Household})
      for (const core::EntityPtr& entity : game->GetEntitiesByType(alias)) bytes[entity->Id().ToString()] = core::BinarySerializerRuntime::GetBytes({entity.get()});
    return bytes;
  }

  // The game written out and read back into a world of its own (a fresh broker), its controllers
  // initialized in the order of a load: the managers, the hero, its households, then the saved event
  // instances. The school's, the households' and the turn's entities save again to the same bytes.
  void Reload() {
    const auto before = MechanicsBytes();
    const auto saved = core::BinarySerializerRuntime::GetBytes({game.get()});
    retired.push_back(game);
    retired.push_back(broker);
    game = core::BinarySerializerRuntime::LoadFromBytes<core::Dimension>(saved);
    broker = std::make_shared<platform::MessageBroker>();
    core::Dimension::SetCurrent(game);
    session = Loaded<core::SessionController>(core::TypeAlias::SessionController);
    for (const core::TypeAlias alias : {core::TypeAlias::CreaturesManager, core::TypeAlias::RelationsManager, core::TypeAlias::SkillsManager,
                                        core::TypeAlias::LightAndDarkness, core::TypeAlias::GameEventsManager, core::TypeAlias::TurnsManager, core::TypeAlias::School,
                                        core::TypeAlias::Hero, core::TypeAlias::Npc, core::TypeAlias::Household})
      for (const core::EntityPtr& entity : game->GetEntitiesByType(alias)) core::EntityBindingsUtility::MainController(*entity)->Initialize();
    Loaded<GameEventsManager>(core::TypeAlias::GameEventsManager)->InitializeInstances();
    const auto after = MechanicsBytes();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [id, bytes] : before) {
      const auto again = after.find(id);
      ASSERT_NE(again, after.end());
      EXPECT_EQ(again->second, bytes) << "entity " << id << " saves to other bytes after a load";
    }
  }

  template <class T>
  std::shared_ptr<T> Made(const std::string& id) {
    const auto made = std::dynamic_pointer_cast<T>(core::ECF::CreateWithEntityBuilder(id, game));
    if (made) made->Initialize();
    return made;
  }

  std::shared_ptr<core::SessionController> session;
  std::shared_ptr<FakeEventsQueue> queue = std::make_shared<FakeEventsQueue>();
  std::vector<std::shared_ptr<void>> retired;
};

TEST_F(RepositorySchoolDataTest, EveryHouseholdFallsBackToAFreeVariantAndEverySchoolYearHasItsStudies) {
  const auto hero = Made<Hero>("HumanHero");
  ASSERT_NE(hero, nullptr);
  for (const core::TypeAlias slot : Hero::HouseholdSlots) {
    const auto household = std::dynamic_pointer_cast<Household>(hero->Household(slot));
    ASSERT_NE(household, nullptr) << static_cast<int>(slot);
    EXPECT_FALSE(household->Name().empty());
    const auto& variants = household->Variants();
    EXPECT_GE(variants.size(), 3u) << household->Name();
    EXPECT_EQ(variants.at(0).aPCost + variants.at(0).moneyCost, 0) << household->Name();
    EXPECT_EQ(variants.at(0).CostText(), "Free");
    for (const HouseholdVariant& variant : variants) EXPECT_NE(variant.Name(), variant.nameLocalizableText.localizationKey);
  }

  const auto school = Made<School>("School");
  ASSERT_NE(school, nullptr);
  const auto settings = GameplaySettings::Current();
  ASSERT_NE(settings, nullptr);
  const auto& years = school->GetEntity()->Get<SchoolStatusComponent>()->years;
  EXPECT_EQ(static_cast<std::int32_t>(years.size()), settings->schoolMaxAge - settings->schoolMinAge + 1) << "a listed year for each age";
  for (std::size_t index = 0; index < years.size(); ++index) {
    const auto studies = school->StudiesOfYear(static_cast<std::int32_t>(index));
    EXPECT_EQ(studies.size(), years[index].studies.size()) << "every id is a study, year " << index;
    EXPECT_TRUE(studies.size() == 3 || studies.size() == 4) << "year " << index;
  }
  EXPECT_EQ(school->SchoolYearEndEventId(), "SchoolYearEnd");
  const auto courses = Made<Courses>("Courses");
  ASSERT_NE(courses, nullptr);
  EXPECT_EQ(courses->CoursesGameEventsIds().size(), 3u);
  const auto errors = log.Errors();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// A school life from the first year to the last: each year the hero holds two points in school, and
// every year's end trains the skills of that year's studies.
TEST_F(RepositorySchoolDataTest, AHeroGoesThroughSchoolYearAfterYear) {
  ASSERT_NE(Made<SkillsManager>("SkillsManager"), nullptr);
  const auto turns = Made<TurnsManager>("TurnsManager");
  const auto school = Made<School>("School");
  const auto hero = Made<Hero>("HumanHero");
  ASSERT_NE(school, nullptr);
  ASSERT_NE(hero, nullptr);
  const auto yearEnd = RecordSlot<GameEffect>::ReadFile({{"kind", "SchoolYearEndGameEffect"}}, "test.json");
  // An entity of no kind stands for the shown event's instance.
  const auto instance = std::make_shared<core::Entity>();
  game->AddEntity(instance);
  core::EntityReferenceUtility::AddRef(*instance, school->GetEntity(), core::TypeAlias::Target);

  turns->StartTurn();
  int schoolYears = 0;
  const float intelligence = hero->GetIntelligenceStat()->Base();
  while (hero->Age() < 19) {
    if (school->IsActivated()) {
      ++schoolYears;
      // What came back from last year is topped up to two points, all spread.
      while (school->ReservedAP() < 2) school->Add1AP();
      for (const auto& study : school->AvailableStudies())
        while (school->CanAdd1SchoolPoint(*study)) school->Add1SchoolPoint(*study);
      EXPECT_EQ(school->UsedSchoolPoints(), 6) << "age " << hero->Age();
    }
    turns->EndTurn();
    while (!queue->queued.empty()) {
      if (queue->queued.front() == "SchoolYearEnd") yearEnd->Calculate(instance);
      queue->Resolve();
    }
  }
  EXPECT_EQ(schoolYears, 12);
  EXPECT_FALSE(school->IsActivated());
  EXPECT_GT(hero->GetSkillLevel("Mathematics"), 0);
  EXPECT_GT(hero->GetIntelligenceStat()->Base(), intelligence);
  const auto errors = log.Errors();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The current instance answered with its first outcome the target can take.
void AnswerCurrent(const GameEventsManager& events) {
  const auto current = events.CurrentInstance();
  ASSERT_NE(current, nullptr);
  const Outcome* chosen = nullptr;
  for (const Outcome& outcome : current->GetGameEvent()->Settings().outcomes)
    if (!chosen && outcome.IsAcceptable(current->Target().get(), false)) chosen = &outcome;
  current->FinishAndLaunchOutcome(chosen);
}

// Through the game-event manager's own queue: the last two school years end while another event is
// still open, so the school's event is shown only after the hero has aged into a year that lists other
// studies (and, after the last year, none). Each time the year that ended is the one applied.
TEST_F(RepositorySchoolDataTest, AYearEndQueuedBehindAnotherEventAppliesTheYearThatEnded) {
  // Events of these years bring new people into the hero's life.
  for (const std::string id : {"RaceManager", "AvatarsManager", "BodyTypeManager", "HobbiesManager", "SexOrientationsManager",
                               "RelationsManager", "CreaturesManager"})
    ASSERT_NE(Made<core::MainController>(id), nullptr) << id;
  ASSERT_NE(Made<SkillsManager>("SkillsManager"), nullptr);
  const auto events = Made<GameEventsManager>("GameEventsManager");
  const auto turns = Made<TurnsManager>("TurnsManager");
  const auto school = Made<School>("School");
  const auto hero = Made<Hero>("HumanHero");
  ASSERT_NE(events, nullptr);
  ASSERT_NE(school, nullptr);
  ASSERT_EQ(school->SchoolYearEndEvent(), events->GetElementById("SchoolYearEnd"));
  hero->SetAge(16);
  turns->StartTurn();

  struct Round {
    std::vector<std::string> studies;
    std::vector<std::int32_t> points;
    std::int32_t mathematics, alchemy;
  };
  // The year of 16 lists Physics (Mathematics), Chemistry (Alchemy), History, Physical education; the
  // year of 17 Mathematics, Literature, Biology.
  const std::vector<Round> rounds = {{{"StudyPhysics", "StudyChemistry", "StudyHistory", "StudyPhysicalEducation"}, {3, 2, 1, 0}, 3, 2},
                                     {{"StudyMathematics", "StudyLiterature", "StudyBiology"}, {3, 3, 0}, 3, 0}};
  for (const Round& round : rounds) {
    while (events->CurrentInstance()) AnswerCurrent(*events);
    const auto studies = school->AvailableStudies();
    ASSERT_EQ(studies.size(), round.studies.size()) << "age " << hero->Age();
    while (school->ReservedAP() < 2) school->Add1AP();
    for (std::size_t i = 0; i < studies.size(); ++i) {
      ASSERT_EQ(studies[i]->Id(), round.studies[i]);
      while (studies[i]->CurrentSchoolPoints() < round.points[i]) school->Add1SchoolPoint(*studies[i]);
    }
    events->EnqueueEvent("Age.Retirement");
    const std::int32_t turn = turns->CurrentTurn();
    turns->EndTurn();
    ASSERT_EQ(events->Queue().size(), 2u) << "the school's event waits behind the open one";
    EXPECT_EQ(turns->CurrentTurn(), turn) << "the year waits for its events";
    EXPECT_NE(school->AvailableStudies().size(), round.studies.size()) << "the hero is in the next year already";
    const std::int32_t mathematics = hero->GetSkillLevel("Mathematics");
    const std::int32_t alchemy = hero->GetSkillLevel("Alchemy");

    AnswerCurrent(*events);
    const auto shown = events->CurrentInstance();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetGameEvent()->Id(), "SchoolYearEnd");
    EXPECT_EQ(shown->Target(), school->GetEntity());
    EXPECT_EQ(hero->GetSkillLevel("Mathematics"), mathematics + round.mathematics) << "age " << hero->Age();
    EXPECT_EQ(hero->GetSkillLevel("Alchemy"), alchemy + round.alchemy) << "age " << hero->Age();
    AnswerCurrent(*events);
    EXPECT_EQ(turns->CurrentTurn(), turn + 1);
  }
  EXPECT_FALSE(school->IsActivated()) << "18 is past school age";
  const auto errors = log.Errors();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The courses offer their three events from the catalog, in the listed order, each priced in money.
TEST_F(RepositorySchoolDataTest, TheCoursesOfferTheirEventsWhenTheHeroCanPay) {
  ASSERT_NE(Made<SkillsManager>("SkillsManager"), nullptr);
  const auto events = Made<GameEventsManager>("GameEventsManager");
  const auto courses = Made<Courses>("Courses");
  const auto hero = Made<Hero>("HumanHero");
  const auto offered = courses->CoursesGameEvents();
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[0]->Id(), "Course.Cooking");
  EXPECT_EQ(offered[1]->Id(), "Course.FirstAid");
  EXPECT_EQ(offered[2]->Id(), "Course.Languages");
  for (const auto& aboutHero : events->GetAcceptableEvents(hero->GetEntity(), true))
    EXPECT_EQ(std::find(offered.begin(), offered.end(), aboutHero), offered.end()) << "a course is no interaction with a character";

  hero->Money()->GetMoneyStat()->SetBase(25);
  hero->SetAge(13);
  EXPECT_FALSE(offered[0]->IsAcceptable(true)) << "the courses are for the course years, from 14";
  hero->SetAge(14);
  EXPECT_TRUE(offered[0]->IsAcceptable(true)) << "listed while the hero cannot pay";
  EXPECT_FALSE(offered[0]->IsAcceptable(false));
  EXPECT_TRUE(offered[1]->IsAcceptable(false));
  offered[1]->CreateAndEnqueueInstance(nullptr, nullptr, false);
  EXPECT_EQ(hero->Money()->MoneyLeft(), 5) << "the fee is taken when the course is shown";
  const auto errors = log.Errors();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Saved in the middle of school, and again while the last school year's end waits behind another
// event: each load brings the school and the households back as they were, and they go on switching
// exactly at their windows (school 6 to 17, sport 6 to 80, the others from 18).
TEST_F(RepositorySchoolDataTest, SavedDuringSchoolTheMechanicsComeBackAndKeepToTheirWindows) {
  // Events of these years bring new people into the hero's life and move the light and the darkness.
  for (const std::string id : {"RaceManager", "AvatarsManager", "BodyTypeManager", "HobbiesManager", "SexOrientationsManager",
                               "RelationsManager", "CreaturesManager", "LightAndDarkness"})
    ASSERT_NE(Made<core::MainController>(id), nullptr) << id;
  ASSERT_NE(Made<SkillsManager>("SkillsManager"), nullptr);
  ASSERT_NE(Made<GameEventsManager>("GameEventsManager"), nullptr);
  ASSERT_NE(Made<TurnsManager>("TurnsManager"), nullptr);
  ASSERT_NE(Made<School>("School"), nullptr);
  ASSERT_NE(Made<Hero>("HumanHero"), nullptr);
  Loaded<Hero>(core::TypeAlias::Hero)->SetAge(15);
  Loaded<TurnsManager>(core::TypeAlias::TurnsManager)->StartTurn();

  const auto household = [this](core::TypeAlias slot) {
    return std::dynamic_pointer_cast<Household>(Loaded<Hero>(core::TypeAlias::Hero)->Household(slot));
  };
  const auto expectWindows = [&] {
    const std::int32_t age = Loaded<Hero>(core::TypeAlias::Hero)->Age();
    EXPECT_EQ(Loaded<School>(core::TypeAlias::School)->IsActivated(), age >= 6 && age <= 17) << "age " << age;
    for (const core::TypeAlias slot : Hero::HouseholdSlots) {
      const bool inside = slot == core::TypeAlias::Sport ? age >= 6 && age <= 80 : age >= 18 && age <= 100;
      EXPECT_EQ(household(slot)->IsActivated(), inside) << "age " << age << ", slot " << static_cast<int>(slot);
      EXPECT_EQ(household(slot)->CurrentIndex() >= 0, inside) << "a free variant is always held inside the window";
    }
  };
  // A year as a player lives it: every open event answered, two points in school, all of them spread.
  const auto liveTheYear = [&] {
    const auto events = Loaded<GameEventsManager>(core::TypeAlias::GameEventsManager);
    while (events->CurrentInstance()) AnswerCurrent(*events);
    const auto school = Loaded<School>(core::TypeAlias::School);
    if (!school->IsActivated()) return;
    while (school->ReservedAP() < 2) school->Add1AP();
    for (const auto& study : school->AvailableStudies())
      while (school->CanAdd1SchoolPoint(*study)) school->Add1SchoolPoint(*study);
  };

  expectWindows();
  liveTheYear();
  Loaded<TurnsManager>(core::TypeAlias::TurnsManager)->EndTurn();
  liveTheYear();
  const std::int32_t reserved = Loaded<School>(core::TypeAlias::School)->ReservedAP();
  const auto spread = Loaded<School>(core::TypeAlias::School)->UsedSchoolPoints();
  Reload();
  EXPECT_EQ(Loaded<Hero>(core::TypeAlias::Hero)->Age(), 16);
  EXPECT_EQ(Loaded<School>(core::TypeAlias::School)->ReservedAP(), reserved);
  EXPECT_EQ(Loaded<School>(core::TypeAlias::School)->UsedSchoolPoints(), spread);
  expectWindows();
  Loaded<TurnsManager>(core::TypeAlias::TurnsManager)->EndTurn();

  // The last school year ends behind another event; the game is saved while the year waits.
  liveTheYear();
  Loaded<GameEventsManager>(core::TypeAlias::GameEventsManager)->EnqueueEvent("Age.Retirement");
  const std::int32_t mathematics = Loaded<Hero>(core::TypeAlias::Hero)->GetSkillLevel("Mathematics");
  Loaded<TurnsManager>(core::TypeAlias::TurnsManager)->EndTurn();
  Reload();
  const auto events = Loaded<GameEventsManager>(core::TypeAlias::GameEventsManager);
  ASSERT_EQ(events->Queue().size(), 2u) << "the open event, then the school's";
  AnswerCurrent(*events);
  ASSERT_NE(events->CurrentInstance(), nullptr);
  EXPECT_EQ(events->CurrentInstance()->GetGameEvent()->Id(), "SchoolYearEnd");
  EXPECT_EQ(Loaded<Hero>(core::TypeAlias::Hero)->GetSkillLevel("Mathematics"), mathematics + 3)
      << "the loaded event applies the last school year's Mathematics";
  AnswerCurrent(*events);
  EXPECT_EQ(Loaded<TurnsManager>(core::TypeAlias::TurnsManager)->CurrentTurn(), 3) << "the loaded turn finished its wait";

  for (int year = 18; year <= 19; ++year) {
    EXPECT_EQ(Loaded<Hero>(core::TypeAlias::Hero)->Age(), year);
    expectWindows();
    liveTheYear();
    Loaded<TurnsManager>(core::TypeAlias::TurnsManager)->EndTurn();
  }
  const auto errors = log.Errors();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace project::testing
