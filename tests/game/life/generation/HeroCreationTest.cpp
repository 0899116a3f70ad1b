/*
 * Creates a hero through HeroCreation in a scripted world, checks the relatives, names and stats
 * that come with it, and then checks that a save and a load preserve them. The fixture registers
 * blueprints for the hero and three relatives and starts the game. The first test feeds a fixed
 * list of random draws, so the order in which generation asks for values decides which name or
 * number each character gets. The second test covers two refusals, a blank name and a blueprint of
 * another type; both return null, log an error and leave no hero in the game.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "game/life/creatures/HappinessStat.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/generation/HeroCreation.h"
#include "game/life/generation/InvokerComponent.h"
#include "game/life/races/AvatarsInfoComponent.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsController.h"
#include "tests/game/life/generation/GenerationWorld.h"

namespace project::testing {
namespace {

using Names = std::vector<std::string>;

// Keeps the order of the list, so a comparison also checks the order in which the characters were
// made. Each pointer is dereferenced without a check, so the list must hold no null.
template <class T>
Names FullNames(const std::vector<std::shared_ptr<T>>& characters) {
  Names names;
  for (const auto& each : characters) names.push_back(each->FullName());
  return names;
}

class HeroCreationTest : public GenerationWorld {
 protected:
  void SetUp() override {
    // Type 10004 makes the entity a hero. The relations are worked through in the listed order,
    // which is the order of the draws and of the resulting characters. Ghost has no blueprint: it
    // costs one logged error and no draw, and Pal after it is still created.
    AddBlueprint("Hero", json::array({Type(10004), {{"component", "RaceComponent"}, {"value", {{"raceId", "Human"}}}},
                                      {{"component", "HealthStat"}, {"value", {{"baseValue", 100}}}},
                                      {{"component", "HappinessStat"}, {"value", {{"baseValue", 50}}}},
                                      {{"component", "RelationsGenerationSettings"},
                                       {"value", {{"relations", json::array({Relative("Mom", "Mother"), Relative("Dad", "Father"),
                                                                             Relative("Ghost", "Friend"), Relative("Pal", "Friend")})}}}}}));
    const json person = {Type(10003), {{"component", "HealthStat"}, {"value", {{"baseValue", 100}}}}};
    AddBlueprint("Person", person);
    // Mom, Dad and Pal list only strategies of their own; the type and the health come from
    // Person, named as the last argument. The single probability of 1 leaves Mom one possible
    // gender, though a draw is still spent on it. Her happiness is drawn around the hero's base,
    // up to 50 + 10 = 60.
    AddBlueprint("Mom", json::array({Strategies(json::array({
                            {{"kind", "RaceFromInvokerGenStrategy"}},
                            {{"kind", "GenderGenStrategy"}, {"probabilities", {{{"subject", 2}, {"probability", 1}}}}},
                            {{"kind", "NameGenStrategy"}},
                            {{"kind", "StatGenStrategy"}, {"targetStatAlias", 20023}, {"baseRule", 2}, {"moreThenHeroBase", 10}},
                        }))}),
                 "Person");
    // The gender follows from the hero's and takes no draw: a female hero gets a male Dad here,
    // and a female Pal below.
    AddBlueprint("Dad", json::array({Strategies(json::array({{{"kind", "RaceFromInvokerGenStrategy"}},
                                                             {{"kind", "GenderBasedByHeroGenStrategy"}, {"sameAsHero", false}},
                                                             {{"kind", "NameGenStrategy"}}}))}),
                 "Person");
    AddBlueprint("Pal", json::array({Strategies(json::array({{{"kind", "RaceFromInvokerGenStrategy"}},
                                                             {{"kind", "GenderBasedByHeroGenStrategy"}, {"sameAsHero", true}},
                                                             {{"kind", "NameGenStrategy"}},
                                                             {{"kind", "TenureGenStrategy"}, {"min", 1}, {"max", 5}}}))}),
                 "Person");
    StartGame();
  }

  static json Relative(const std::string& character, const std::string& relation) {
    return {{"characterId", character}, {"relationId", relation}};
  }
};

TEST_F(HeroCreationTest, ANewHeroGetsItsRelativesWithNamesTraitsAndStatsAndTheyLoadBackAsSaved) {
  // The hero's surname; Mom: gender, name, surname, happiness; Dad: name, surname; Pal: name, surname, tenure.
  random->Int(1).Float(0.5f).Int(0).Int(0).Float(55).Int(1).Int(0).Int(2).Int(0).Int(3);
  // The blanks around the name are trimmed before it is joined with the drawn surname. Surname
  // draw 1 gives Ivanova and draw 0 gives Petrova, in the form that fits the gender.
  const auto hero = HeroCreation::Create(Gender::Female, " Ann ");
  ASSERT_NE(hero, nullptr);
  // Generation must use up the script exactly; a strategy that stops drawing would leave values
  // behind and shift the ones after it.
  EXPECT_TRUE(random->Exhausted());
  EXPECT_EQ(hero->FullName(), "Ann Ivanova");
  // The set of avatars follows from the Human race in the blueprint and the gender passed to
  // Create.
  EXPECT_EQ(hero->GetEntity()->Get<AvatarsInfoComponent>()->AvatarId(), "HumanWomen");
  EXPECT_EQ(log.Errors(), Names{"Ghost was not created."});

  const auto relatives = hero->Relations();
  // Family takes the hero's family name in the form of its own gender; a friend keeps its own.
  EXPECT_EQ(FullNames(relatives->GetAliveNpcs()), (Names{"Clara Ivanova", "Boris Ivanov", "Fiona Petrova"}));
  // Mom and Dad each drew surname 0, which alone would make them Petrova and Petrov; the hero's
  // surname replaced it afterwards. Pal drew 0 as well and kept it.
  EXPECT_EQ(FullNames(relatives->GetCharacters(RelationType::Family)), (Names{"Clara Ivanova", "Boris Ivanov"}));
  const auto mom = relatives->GetCharacters("Mother").at(0);
  const auto pal = relatives->GetCharacters("Friend").at(0);
  EXPECT_EQ(mom->RelationToHero()->Name(mom->GetGender()), "Mother");
  EXPECT_EQ(relatives->GetRelation(*pal)->Id(), "Friend");
  EXPECT_EQ(mom->GetEntity()->Get<InvokerComponent>()->invoker, hero->GetEntity()->Id());
  // Around the hero's happiness of 50; the current value started from the generated base.
  EXPECT_FLOAT_EQ(mom->GetHappinessStat()->Current(), 55);
  EXPECT_EQ(pal->Tenure(), 3);
  EXPECT_EQ(pal->Status(), CharacterStatus::Alive);

  // The bytes are taken before the round trip, because the next line replaces the game. Writing
  // the loaded game must give the same bytes, which covers state that the checks below do not
  // read.
  const auto bytes = core::BinarySerializerRuntime::GetBytes({game.get()});
  game = SavedAndLoaded(*game);
  EXPECT_EQ(core::BinarySerializerRuntime::GetBytes({game.get()}), bytes);

  // A load initializes the catalogue and the creatures again; nothing is generated a second time.
  for (const auto alias : {core::TypeAlias::RelationsManager, core::TypeAlias::Hero, core::TypeAlias::Npc})
    for (const auto& entity : game->GetEntitiesByType(alias)) core::EntityBindingsUtility::MainController(*entity)->Initialize();
  // The earlier hero pointer still belongs to the game that was saved, so the loaded hero has to
  // be looked up anew.
  const auto loaded = GameManagers::Find<Hero>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(FullNames(loaded->Relations()->GetAliveNpcs()), (Names{"Clara Ivanova", "Boris Ivanov", "Fiona Petrova"}));
  const auto loadedMom = loaded->Relations()->GetCharacters("Mother").at(0);
  EXPECT_EQ(loadedMom->RelationToHero()->Id(), "Mother");
  EXPECT_FLOAT_EQ(loadedMom->GetHappinessStat()->Current(), 55);
}

TEST_F(HeroCreationTest, AHeroNeedsANameAndABlueprint) {
  // The fixture's valid Hero blueprint is still in place here, so only the name can cause this
  // refusal.
  EXPECT_EQ(HeroCreation::Create(Gender::Male, " \t"), nullptr);
  // The creatures manager names a blueprint that makes no hero.
  AddBlueprint("Hero", json::array({Type(10003)}));
  // The name is acceptable this time, so the second error comes from the blueprint, whose type is
  // now 10003 instead of 10004.
  EXPECT_EQ(HeroCreation::Create(Gender::Male, "Bo"), nullptr);
  EXPECT_EQ(log.Errors(), (Names{"A hero needs a name", "The hero's blueprint cannot be found"}));
  EXPECT_TRUE(game->GetEntitiesByType(core::TypeAlias::Hero).empty());
}

}  // namespace
}  // namespace project::testing
