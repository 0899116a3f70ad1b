/*
 * Loads the designer data through the real asset system and checks that the managers, creatures
 * and texts built from it agree with each other. Tests create controllers by blueprint id inside
 * the game dimension, initialize them and read their state through the controllers or components.
 * Managers come before the creatures that use their catalogs, both on creation and after a load.
 * Several tests also write the dimension to bytes and load it again, and compare the state or the
 * bytes. The expected ids, counts and names mirror the data, so a change of the data can need a
 * change here.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/services/localization/LocalizationSource.h"
#include "framework/services/localization/NameComponent.h"
#include "game/life/creatures/AgeStat.h"
#include "game/life/creatures/CharacterNameComponent.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/GameManagers.h"
#include "game/life/generation/HeroCreation.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/relations/RelationsManager.h"
#include "game/life/races/Avatars.h"
#include "game/life/races/AvatarsComponent.h"
#include "game/life/races/AvatarsInfoComponent.h"
#include "game/life/races/AvatarsManager.h"
#include "game/life/races/Race.h"
#include "game/life/races/RaceManager.h"
#include "game/life/races/RacesComponent.h"
#include "game/life/skills/Skill.h"
#include "game/life/skills/SkillSettings.h"
#include "game/life/skills/SkillsManager.h"
#include "game/life/social/FriendshipAndRomance.h"
#include "game/life/social/SexOrientationComponent.h"
#include "game/life/social/SexOrientationsManager.h"
#include "game/life/traits/BodyTypeComponent.h"
#include "game/life/traits/BodyTypeManager.h"
#include "game/life/traits/CharacterHobbiesComponent.h"
#include "game/life/traits/HobbiesManager.h"
#include "framework/services/session/RunningSession.h"
#include "framework/services/session/SessionController.h"
#include "game/life/SharedWords.h"
#include "game/life/economy/HeroActionPointsController.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/turns/GameplaySettings.h"
#include "game/life/turns/TurnComponent.h"
#include "game/life/turns/TurnsManager.h"
#include "game/life/world/LightAndDarkness.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/game/life/RepositoryGameWorld.h"

namespace project::testing {
namespace {

// The game's designer data in the repository, read by the asset system the way the game reads it.
class RepositoryLifeDataTest : public RepositoryGameWorld {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes googletest skip the test's body, so no test runs on half
    // started data; TearDown still runs.
    ASSERT_NO_FATAL_FAILURE(StartGameAndLocalization());
  }
  // The localization lookup and the dimension sources are static and hold lambdas that capture
  // this fixture. They are withdrawn here, before its members are destroyed, so that no later test
  // calls into a dead object.
  void TearDown() override {
    core::Localization::SetSystemLookup(nullptr);
    core::Dimension::SetCurrent(nullptr);
    core::DimensionsUtility::ClearSources();
  }

  // Creates the controller of a blueprint in the game dimension and initializes it. The result is
  // null when the controller is not a T; an ASSERT can't be used in a function that returns a
  // value, so the callers check for null.
  template <class T>
  std::shared_ptr<T> Manager(const std::string& id) {
    const auto manager = std::dynamic_pointer_cast<T>(core::ECF::CreateWithEntityBuilder(id, game));
    if (manager) manager->Initialize();
    return manager;
  }

};

TEST_F(RepositoryLifeDataTest, TheRacesOfTheGame) {
  const auto races = Manager<RaceManager>("RaceManager");
  ASSERT_NE(races, nullptr);
  // The size is asserted fatally, while the names below are plain expectations that dereference
  // what GetRace finds.
  ASSERT_EQ(races->AllRaces().size(), 2u);
  EXPECT_EQ(races->GetRace("Human")->Name(), "Human");
  EXPECT_EQ(races->GetRace("Cat")->Name(), "Cat");
  // The texts come from the English source, not from the blueprints' default texts.
  for (const std::string key : {"Race.Human.Name", "Race.Cat.Description", "Skill.Alchemy.Name", "BodyType.Fattish", "Hobbies.List",
                                "SexOrientation.GayFemale"})
    EXPECT_TRUE(localization->Source()->Contains(key)) << key;
  // The text after << is evaluated only when the expectation fails, thus when the log has a line,
  // so front() is not reached on an empty log.
  EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

TEST_F(RepositoryLifeDataTest, AvatarSetsHaveAPictureForEveryAge) {
  for (const std::string id : {"HumanMaleAvatars", "HumanFemaleAvatars", "HumanAvatars", "CatAvatars"}) {
    const auto entity = core::BlueprintCreatorLookup::Find(id)->CreateEntity();
    const auto pictures = entity->GetShared<AvatarsComponent>();
    ASSERT_NE(pictures, nullptr) << id;
    // Three entries is the lower bound for a set; each one pairs a picture with an age, and the
    // loop checks that its file really exists on disk.
    ASSERT_GE(pictures->avatarAndAges.size(), 3u) << id;
    for (const AvatarAndAge& entry : pictures->avatarAndAges) {
      ASSERT_NE(entry.avatar, nullptr) << id;
      EXPECT_TRUE(std::filesystem::is_regular_file(entry.avatar->File())) << entry.avatar->Location();
    }
    EXPECT_NE(entity->GetShared<RacesComponent>(), nullptr) << id;
    EXPECT_NE(entity->Get<GenderComponent>(), nullptr) << id;
  }
  EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

TEST_F(RepositoryLifeDataTest, TheAvatarsCatalogOffersSetsByRaceAndGender) {
  const auto avatars = Manager<AvatarsManager>("AvatarsManager");
  ASSERT_NE(avatars, nullptr);
  ASSERT_EQ(avatars->Elements().size(), 4u);
  // Keeps the order in which the catalog returns the sets, so the comparisons below check the
  // order too: the set of the one gender comes before the set shared by both.
  const auto ids = [&](const std::string& race, Gender genders) {
    std::vector<std::string> found;
    for (const auto& set : avatars->GetAvatars(race, genders)) found.push_back(set->Id());
    return found;
  };
  EXPECT_EQ(ids("Human", Gender::Female), (std::vector<std::string>{"HumanFemaleAvatars", "HumanAvatars"}));
  EXPECT_EQ(ids("Human", Gender::Male), (std::vector<std::string>{"HumanMaleAvatars", "HumanAvatars"}));
  EXPECT_EQ(ids("Cat", Gender::Male), (std::vector<std::string>{"CatAvatars"}));
  // With no gender asked for, not even the shared HumanAvatars set matches.
  EXPECT_TRUE(ids("Human", Gender::None).empty());
  // The age picks the picture within a set: 15 gives the teen one, while the loaded partner of age
  // 20 further below gets the adult one.
  EXPECT_EQ(avatars->GetElementById("HumanMaleAvatars")->GetAvatar(15)->Location(), "pictures/avatars/human-male-teen.png");
  EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

TEST_F(RepositoryLifeDataTest, FourSkillsOneOfThemMagical) {
  int magical = 0;
  for (const std::string id : {"Carpentry", "Cooking", "Mathematics", "Alchemy"}) {
    const auto entity = core::BlueprintCreatorLookup::Find(id)->CreateEntity();
    EXPECT_EQ(entity->Type(), core::TypeAlias::Skill) << id;
    ASSERT_NE(entity->GetShared<SkillSettings>(), nullptr) << id;
    // Counts the magical skills over the loop. The sum of 1 shows that exactly one is magical, and
    // the check on the manager's element shows that it is Alchemy.
    magical += entity->GetShared<SkillSettings>()->isMagicalSkill ? 1 : 0;
    EXPECT_FALSE(entity->GetShared<core::NameComponent>()->Name().empty()) << id;
    EXPECT_NE(entity->GetShared<core::PictureComponent>()->picture, nullptr) << id;
  }
  EXPECT_EQ(magical, 1);

  const auto skills = Manager<SkillsManager>("SkillsManager");
  ASSERT_NE(skills, nullptr);
  ASSERT_EQ(skills->Elements().size(), 4u);
  EXPECT_TRUE(skills->GetElementById("Alchemy")->IsMagical());
  // The info is built from an id and a level alone, so GetSkill has to find the skill by its id.
  EXPECT_EQ(SkillInfo("Cooking", 1).GetSkill()->Name(), "Cooking");
  EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

TEST_F(RepositoryLifeDataTest, BodyTypesHobbiesAndOrientations) {
  const auto bodyTypes = Manager<BodyTypeManager>("BodyTypeManager");
  ASSERT_NE(bodyTypes, nullptr);
  // The five human body types match the five kinds that the loop below looks up one by one; for
  // cats it is enough that there are some.
  EXPECT_EQ(bodyTypes->GetBodyTypes("Human").size(), 5u);
  EXPECT_FALSE(bodyTypes->GetBodyTypes("Cat").empty());
  for (const BodyTypeKind kind : {BodyTypeKind::Thin, BodyTypeKind::Normal, BodyTypeKind::Athletic, BodyTypeKind::Fattish, BodyTypeKind::Fat})
    EXPECT_FALSE(bodyTypes->GetBodyType(kind)->Name().empty());

  const auto hobbies = Manager<HobbiesManager>("HobbiesManager");
  ASSERT_NE(hobbies, nullptr);
  EXPECT_GE(hobbies->HobbiesCount(), 5);

  const auto orientations = Manager<SexOrientationsManager>("SexOrientationsManager");
  ASSERT_NE(orientations, nullptr);
  // The name depends on the orientation and the gender together, which is why the lookup takes
  // both.
  EXPECT_EQ(orientations->Name(SexOrientation::Gay, Gender::Female), "Lesbian");
  EXPECT_EQ(orientations->Name(SexOrientation::Bisexual, Gender::Male), "Bisexual");
  EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

TEST_F(RepositoryLifeDataTest, AHeroAndCharactersLiveInTheGameAndSaveAndLoadByteExactly) {
  // The managers are made first because the creatures' race, avatar, body type, hobbies and skills
  // are looked up in them. The returned pointers are dropped at once; the entities stay in the
  // dimension, where the loop after the load finds them by type.
  for (const std::string id : {"RaceManager", "AvatarsManager", "BodyTypeManager", "HobbiesManager", "SexOrientationsManager", "SkillsManager"})
    core::ECF::CreateWithEntityBuilder(id, game)->Initialize();

  // As hero creation and generation write the traits.
  const auto hero = std::dynamic_pointer_cast<Hero>(core::ECF::CreateWithEntityBuilder("HumanHero", game));
  ASSERT_NE(hero, nullptr);
  // Gender, name, surname and avatar set are written before Initialize, the same order as for the
  // partner below.
  hero->SetGender(Gender::Female);
  hero->SetName("Mia");
  hero->SetSurname(SurnamePair("Stone", "Stone"));
  hero->GetEntity()->Get<AvatarsInfoComponent>()->SetAvatarId("HumanFemaleAvatars");
  hero->Initialize();

  const auto partner = std::dynamic_pointer_cast<Npc>(core::ECF::CreateWithEntityBuilder("HumanPartner", game));
  ASSERT_NE(partner, nullptr);
  partner->SetGender(Gender::Male);
  partner->SetName("Leo");
  // The two forms differ, so the full name "Leo Brook" after the load shows that a male takes the
  // first. The hero's forms are equal and can't show this.
  partner->SetSurname(SurnamePair("Brook", "Brooke"));
  partner->GetEntity()->Get<AvatarsInfoComponent>()->SetAvatarId("HumanMaleAvatars");
  partner->GetEntity()->Get<BodyTypeComponent>()->bodyTypeKind = BodyTypeKind::Athletic;
  // Hobbies are stored as positions in the data's list, not as names: 0 and 3 come back as "Chess,
  // Painting" below. Reordering that list changes the hobbies of saved characters.
  partner->GetEntity()->Get<CharacterHobbiesComponent>()->chosenHobbiesIndexes = {0, 3};
  partner->GetEntity()->Get<SexOrientationComponent>()->sexOrientation = SexOrientation::Hetero;
  partner->Initialize();
  partner->AddSkillLevel("Carpentry", 2);
  partner->GetFriendshipAndRomance()->AddToRomance(30);
  // After the load this is asked again with the loaded partner, which is another object, so the
  // record has to survive without the old entity's address.
  hero->HaveSexWith(*partner->GetEntity());
  // Takes its traits from the blueprint alone and is killed before the save, to compare a dead
  // character without romance with the living partner.
  const auto relative = std::dynamic_pointer_cast<Npc>(core::ECF::CreateWithEntityBuilder("HumanNpc", game));
  ASSERT_NE(relative, nullptr);
  relative->Initialize();
  relative->Kill();

  const auto saved = core::BinarySerializerRuntime::GetBytes({game.get()});
  // The member is replaced, so the Game source gives the loaded dimension from here on. The
  // current dimension still points to the old one until SetCurrent is called. The variables hero,
  // partner and relative keep referring to the old entities, hence the new lookups below.
  game = core::BinarySerializerRuntime::LoadFromBytes<core::Dimension>(saved);
  core::Dimension::SetCurrent(game);
  // The load initializes the managers first, then the creatures.
  for (const core::TypeAlias alias : {core::TypeAlias::RaceManager, core::TypeAlias::AvatarsManager, core::TypeAlias::BodyTypeManager,
                                      core::TypeAlias::HobbiesManager, core::TypeAlias::SexOrientationsManager, core::TypeAlias::SkillsManager,
                                      core::TypeAlias::Hero, core::TypeAlias::Npc})
    for (const core::EntityPtr& entity : game->GetEntitiesByType(alias)) core::EntityBindingsUtility::MainController(*entity)->Initialize();
  // The bytes are taken after the loaded controllers were initialized, so Initialize must not
  // change any saved state: an initialization that added or reset a stored value would fail here.
  EXPECT_EQ(core::BinarySerializerRuntime::GetBytes({game.get()}), saved);

  const auto loadedHero = core::EntityBindingsUtility::MainController<Hero>(*game->GetEntitiesByType(core::TypeAlias::Hero).at(0));
  EXPECT_EQ(loadedHero->FullName(), "Mia Stone");
  EXPECT_EQ(loadedHero->GetGender(), Gender::Female);
  EXPECT_EQ(loadedHero->GenderName(), "Female");
  // The picture follows from the chosen set and the age: HumanFemaleAvatars at age 0 gives the
  // baby picture. Age 0 also falls in the group 0-11 below.
  EXPECT_EQ(loadedHero->Avatar()->Location(), "pictures/avatars/human-female-baby.png");
  EXPECT_EQ(loadedHero->AgeText(), "Age: 0");
  EXPECT_EQ(loadedHero->GetRace()->Name(), "Human");
  EXPECT_EQ(loadedHero->Age(), 0);
  EXPECT_EQ(loadedHero->AgeGroup(), "Age: 0-11");
  EXPECT_EQ(loadedHero->Status(), CharacterStatus::Alive);
  EXPECT_EQ(loadedHero->GetHealthStat()->Current(), 100.0f);
  EXPECT_EQ(loadedHero->Luck(), 5.0f);

  const auto npcs = game->GetEntitiesByType(core::TypeAlias::Npc);
  ASSERT_EQ(npcs.size(), 2u);
  // The partner was created before the relative, and the entities of a type keep that order
  // through the load, so index 0 is the partner and index 1 the relative.
  const auto loadedPartner = core::EntityBindingsUtility::MainController<Npc>(*npcs[0]);
  EXPECT_EQ(loadedPartner->FullName(), "Leo Brook");
  // The test never writes this age; it comes with the HumanPartner blueprint.
  EXPECT_EQ(loadedPartner->Age(), 20);
  EXPECT_EQ(loadedPartner->AgeTextOld(), "20 years");
  EXPECT_EQ(loadedPartner->Avatar()->Location(), "pictures/avatars/human-male-adult.png");
  EXPECT_EQ(loadedPartner->skillInfos().at(0).GetSkill()->Name(), "Carpentry");
  EXPECT_EQ(loadedPartner->GetBodyType()->Name(), "Athletic");
  EXPECT_EQ(loadedPartner->HobbiesText(), "Chess, Painting");
  EXPECT_EQ(loadedPartner->SexOrientationName(), "Straight");
  EXPECT_EQ(loadedPartner->GetSkillLevel("Carpentry"), 2);
  EXPECT_EQ(loadedPartner->GetFriendshipAndRomance()->Romance(), 30.0f);
  EXPECT_TRUE(loadedHero->HasSexWith(*npcs[0]));
  const auto loadedRelative = core::EntityBindingsUtility::MainController<Npc>(*npcs[1]);
  EXPECT_EQ(loadedRelative->Status(), CharacterStatus::Dead);
  EXPECT_FALSE(loadedRelative->GetFriendshipAndRomance()->HasRomance());
  EXPECT_TRUE(log.Empty()) << log.Lines().front().text;
}

TEST_F(RepositoryLifeDataTest, TheHeroLivesYearsOfTheGameWithItsActionPointsMoneyAndAgeWindows) {
  const auto session = core::ECF::CreateWithEntityBuilder<core::SessionController>("GameSession", game);
  ASSERT_NE(session, nullptr);
  // The lambda holds its own pointer to the session, so the session lives at least until the
  // source is replaced at the end of the test.
  core::RunningSession::SetControllerSource([session] { return session; });
  const auto world = Manager<LightAndDarkness>("LightAndDarkness");
  const auto turns = Manager<TurnsManager>("TurnsManager");
  ASSERT_NE(world, nullptr);
  ASSERT_NE(turns, nullptr);
  const auto hero = std::dynamic_pointer_cast<Hero>(core::ECF::CreateWithEntityBuilder("HumanHero", game));
  ASSERT_NE(hero, nullptr);
  hero->Initialize();
  EXPECT_EQ(hero->ActionPoints()->Base(), 10);
  EXPECT_EQ(hero->Money()->MoneyLeft(), 100);
  hero->Money()->SpendMoney(1000);
  EXPECT_EQ(hero->Money()->MoneyLeft(), 0) << "the purse is clamped at 0";

  const auto settings = GameplaySettings::Current();
  ASSERT_NE(settings, nullptr);
  // The first turn is started by hand, and then six calls of EndTurn alone bring the counter to 6,
  // so ending a turn also moves on to the next. Each turn adds one year, which takes the hero from
  // age 0 to 6.
  turns->StartTurn();
  for (int year = 1; year <= 6; ++year) turns->EndTurn();
  EXPECT_EQ(turns->CurrentTurn(), 6);
  EXPECT_EQ(hero->Age(), 6);
  // IsSchoolAge and CurrentSchoolClass take no age and have to find the hero themselves, while
  // IsJobAge is given one. Age 6 is in the school window, in class 1, and outside the job window.
  EXPECT_TRUE(settings->IsSchoolAge());
  EXPECT_EQ(settings->CurrentSchoolClass(), 1);
  EXPECT_FALSE(settings->IsJobAge(hero->Age()));
  EXPECT_FALSE(world->IsLightWon() || world->IsDarknessWon());
  EXPECT_EQ(SharedWords::Keys()->PerYear(), "per year");

  const auto saved = core::BinarySerializerRuntime::GetBytes({game.get()});
  const auto loaded = core::BinarySerializerRuntime::LoadFromBytes<core::Dimension>(saved);
  // The loaded copy is neither made current nor initialized; the turn is read straight from the
  // component, so this checks the stored value and not something computed on start.
  EXPECT_EQ(loaded->GetEntitiesByType(core::TypeAlias::TurnsManager).at(0)->Get<TurnComponent>()->currentTurn, 6);
  // TearDown does not touch this source, so it is withdrawn here, which also lets go of the
  // session pointer held by the lambda.
  core::RunningSession::SetControllerSource(nullptr);
  // Unlike the tests that want an empty log, this one looks at the errors alone, so other lines
  // may be logged during the turns.
  const auto errors = log.Errors();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(RepositoryLifeDataTest, ANewHeroGetsParentsAndAFriendGeneratedFromTheData) {
  // With MainController as the type, each manager passes the cast, so this checks that it can be
  // created and initializes it. All of them have to exist before HeroCreation, which generates the
  // relatives from their catalogs.
  for (const std::string id : {"RaceManager", "AvatarsManager", "BodyTypeManager", "HobbiesManager", "SexOrientationsManager", "SkillsManager",
                               "RelationsManager", "CreaturesManager"})
    ASSERT_NE(Manager<core::MainController>(id), nullptr) << id;
  const auto relations = GameManagers::Find<RelationsManager>();
  ASSERT_EQ(relations->AllRelations().size(), 5u);
  // A relation's name depends on the gender of the related person, so one Spouse relation gives
  // "Wife" for a female.
  EXPECT_EQ(relations->GetRelation("Spouse")->Name(Gender::Female), "Wife");
  EXPECT_TRUE(relations->GetRelation("Spouse")->IsConsort());

  const auto hero = HeroCreation::Create(Gender::Male, "Tim");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Name(), "Tim");
  EXPECT_FALSE(hero->Surname().empty());
  // A male human can have HumanMaleAvatars or the shared HumanAvatars, as the catalog test shows;
  // creation gives him the first.
  EXPECT_EQ(hero->GetEntity()->Get<AvatarsInfoComponent>()->AvatarId(), "HumanMaleAvatars");
  const auto relatives = hero->Relations()->GetAliveNpcs();
  ASSERT_EQ(relatives.size(), 3u);
  // The relatives come in the order of this list, so the index pairs each one with its relation
  // and the checks after the loop can use 0 for the mother, 1 for the father and 2 for the friend.
  const std::vector<std::string> kinds = {"Mother", "Father", "Friend"};
  for (std::size_t i = 0; i < relatives.size(); ++i) {
    const auto& relative = relatives[i];
    EXPECT_EQ(relative->RelationToHero()->Id(), kinds[i]);
    EXPECT_FALSE(relative->Name().empty()) << kinds[i];
    EXPECT_FALSE(relative->GetEntity()->Get<AvatarsInfoComponent>()->AvatarId().empty()) << kinds[i];
    EXPECT_NE(relative->GetBodyType(), nullptr) << kinds[i];
    EXPECT_FALSE(relative->Hobbies().empty()) << kinds[i];
    // The luck may lie anywhere from 2 to 8, both ends included, so the bounds are checked and not
    // one value.
    EXPECT_GE(relative->Luck(), 2.0f);
    EXPECT_LE(relative->Luck(), 8.0f);
  }
  EXPECT_EQ(relatives[0]->GetGender(), Gender::Female);
  EXPECT_EQ(relatives[1]->GetGender(), Gender::Male);
  // The parents carry the hero's family name; their ages are drawn in the designers' ranges.
  EXPECT_EQ(relatives[0]->GetSurnamePair(), hero->GetSurnamePair());
  // The father has the hero's gender, so their shown surnames are the same form. The mother's form
  // may differ from her son's, which is why her whole pair is compared above.
  EXPECT_EQ(relatives[1]->Surname(), hero->Surname());
  EXPECT_GE(relatives[0]->Age(), 20);
  EXPECT_LE(relatives[1]->Age(), 40);
  // The hero is newly born, and the friend is of nearly the same age, at most 1.
  EXPECT_LE(relatives[2]->Age(), 1);

  const auto saved = core::BinarySerializerRuntime::GetBytes({game.get()});
  game = core::BinarySerializerRuntime::LoadFromBytes<core::Dimension>(saved);
  core::Dimension::SetCurrent(game);
  // Here nothing is initialized between the load and the second save, so the bytes check the
  // serializer's round trip by itself, with the generated relatives and their relations in it.
  EXPECT_EQ(core::BinarySerializerRuntime::GetBytes({game.get()}), saved);
  const auto errors = log.Errors();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace project::testing
