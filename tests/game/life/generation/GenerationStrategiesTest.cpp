/*
 * Runs the steps that generate a character's traits and checks the components they leave on an
 * entity. Each test creates an entity with race and gender, reads the steps from designer JSON and
 * runs them with scripted random draws, so that the outcome is exact. Steps run in list order on
 * the same entity, and a later one sees what an earlier one wrote. Checking that the script is
 * used up shows that a step took as many draws as expected.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework/entities/core/TypeComponent.h"
#include "game/life/creatures/CharacterNameComponent.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/generation/GenerationStrategiesSettings.h"
#include "game/life/races/AvatarsInfoComponent.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/social/SexOrientationComponent.h"
#include "game/life/traits/BodyTypeComponent.h"
#include "game/life/traits/CharacterHobbiesComponent.h"
#include "tests/game/life/generation/GenerationWorld.h"

namespace project::testing {
namespace {

using Script = std::function<void(testsupport::ScriptedRandomRange&)>;
using Check = std::function<void(core::Entity&)>;

class GenerationStrategiesTest : public GenerationWorld {
 protected:
  // The managers must exist before a step runs, because the steps choose from the catalogs of
  // names, avatars, body types, hobbies and skills.
  void SetUp() override { StartGame(); }

  // A new entity of race Human and the gender, as a blueprint gives them before the steps run.
  core::EntityPtr NewEntity(Gender gender, const std::string& race = "Human", core::TypeAlias type = core::TypeAlias::None) {
    // The type component is added only when a type is given; the tests use it to mark the hero
    // that the gender steps look for.
    auto entity = std::make_shared<core::Entity>();
    if (type != core::TypeAlias::None) entity->AddOrReplace(std::make_shared<core::TypeComponent>(type));
    entity->GetOrAdd<RaceComponent>(race);
    entity->GetOrAdd<GenderComponent>(gender);
    game->AddEntity(entity);
    return entity;
  }

  // The steps as a blueprint's settings read them from designer JSON.
  std::shared_ptr<GenerationStrategiesSettings> Read(const json& strategies) {
    // The file name is passed along because refused fields and kinds are reported with it, as the
    // last test checks.
    auto settings = std::make_shared<GenerationStrategiesSettings>();
    settings->ReadDesignerFields({{"strategies", strategies}}, "Npc.json");
    return settings;
  }
};

TEST_F(GenerationStrategiesTest, EachTraitStepUnderForcedDraws) {
  // A male hero for the steps that follow it, an elf invoker for the race step.
  NewEntity(Gender::Male, "Human", core::TypeAlias::Hero);
  // This elf is handed to every case as the invoker, but only the race step is expected to copy
  // from it.
  const auto elf = NewEntity(Gender::Female, "Elf");

  // The draws are scripted before the step runs and the check looks at the entity afterwards.
  struct Case {
    std::string name;
    std::string strategy;
    Script draws;
    Check check;
  };
  // For steps that decide without chance. A range whose ends are equal, such as a tenure from 7 to
  // 7, belongs here too.
  const Script none = [](testsupport::ScriptedRandomRange&) {};
  // Weights are laid end to end: with 1 and 3, a draw of 1.5 lies beyond the first and picks the
  // second, Female. A weight of 0 takes no room, so 0.5 picks Bisexual. Integer draws are indexes:
  // 2 and 1 give Dmitri and Ivanov. The highest tenure draw gives 9, so the maximum is included.
  // For the skills, Ghost isn't in the catalog; Wood and Smith get one level each of the 4, and
  // two draws of 1 send the rest to Smith, making 3.
  const std::vector<Case> cases = {
      {"gender by weight",
       R"({"kind": "GenderGenStrategy", "probabilities": [{"subject": 1, "probability": 1}, {"subject": 2, "probability": 3}]})",
       [](auto& r) { r.Float(1.5f); }, [](core::Entity& e) { EXPECT_EQ(e.Get<GenderComponent>()->gender, Gender::Female); }},
      {"a negative weight gives nothing", R"({"kind": "GenderGenStrategy", "probabilities": [{"subject": 2, "probability": -1}]})", none,
       [](core::Entity& e) { EXPECT_EQ(e.Get<GenderComponent>()->gender, Gender::Male); }},
      {"orientation by weight",
       R"({"kind": "SexOrientationGenStrategy", "probabilities": [{"subject": 1, "probability": 0}, {"subject": 3, "probability": 2}]})",
       [](auto& r) { r.Float(0.5f); },
       [](core::Entity& e) { EXPECT_EQ(e.Get<SexOrientationComponent>()->sexOrientation, SexOrientation::Bisexual); }},
      {"the hero's gender", R"({"kind": "GenderBasedByHeroGenStrategy", "sameAsHero": true})", none,
       [](core::Entity& e) { EXPECT_EQ(e.Get<GenderComponent>()->gender, Gender::Male); }},
      {"the other gender than the hero's", R"({"kind": "GenderBasedByHeroGenStrategy", "sameAsHero": false})", none,
       [](core::Entity& e) { EXPECT_EQ(e.Get<GenderComponent>()->gender, Gender::Female); }},
      {"the invoker's race", R"({"kind": "RaceFromInvokerGenStrategy"})", none,
       [](core::Entity& e) { EXPECT_EQ(e.Get<RaceComponent>()->RaceId(), "Elf"); }},
      // Both human containers together: Adam, Boris, Dmitri; Petrov, Ivanov.
      {"names of the race and gender", R"({"kind": "NameGenStrategy"})", [](auto& r) { r.Int(2).Int(1); },
       [](core::Entity& e) { EXPECT_EQ(e.Get<CharacterNameComponent>()->FullName(), "Dmitri Ivanov"); }},
      // Offered to human men: HumanMen, Humans.
      {"an avatar set of the race and gender", R"({"kind": "AvatarGenStrategy"})", [](auto& r) { r.Int(1); },
       [](core::Entity& e) { EXPECT_EQ(e.Get<AvatarsInfoComponent>()->AvatarId(), "Humans"); }},
      // Available to humans: kinds 1 and 3.
      {"a body type of the race", R"({"kind": "BodyTypeGenStrategy"})", [](auto& r) { r.Int(1); },
       [](core::Entity& e) { EXPECT_EQ(e.Get<BodyTypeComponent>()->bodyTypeKind, static_cast<BodyTypeKind>(3)); }},
      {"as many hobbies as there are: all, in order", R"({"kind": "HobbiesGenStrategy", "minHobbies": 3, "maxHobbies": 3})", none,
       [](core::Entity& e) { EXPECT_EQ(e.Get<CharacterHobbiesComponent>()->chosenHobbiesIndexes, (std::vector<std::int32_t>{0, 1, 2})); }},
      {"no hobbies", R"({"kind": "HobbiesGenStrategy", "minHobbies": 0, "maxHobbies": 1})", [](auto& r) { r.Int(0); },
       [](core::Entity& e) { EXPECT_TRUE(e.Get<CharacterHobbiesComponent>()->chosenHobbiesIndexes.empty()); }},
      {"a fixed tenure", R"({"kind": "TenureGenStrategy", "min": 7, "max": 7})", none,
       [](core::Entity& e) { EXPECT_EQ(e.Get<TenureComponent>()->tenure, 7); }},
      {"a tenure at the top of its range", R"({"kind": "TenureGenStrategy", "min": 2, "max": 9})",
       [](auto& r) { r.Int(testsupport::ScriptedRandomRange::Bound::Highest); },
       [](core::Entity& e) { EXPECT_EQ(e.Get<TenureComponent>()->tenure, 9); }},
      // The listed skills that exist are fewer than asked for: all of them, in list order, then the two
      // remaining levels go to Smith.
      {"specific skills fewer than asked",
       R"({"kind": "SkillsProfileGenStrategy", "minNumberOfSkills": 3, "maxNumberOfSkills": 3, "minOverallLevels": 4,
           "maxOverallLevels": 4, "setSpecificSkills": true, "specificSkillsIds": ["Wood", "Ghost", "Smith"]})",
       [](auto& r) { r.Int(1).Int(1); },
       [](core::Entity& e) { EXPECT_EQ(e.Get<SkillsProfileComponent>()->skillInfos, (std::vector<SkillInfo>{{"Wood", 1}, {"Smith", 3}})); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Each case gets a fresh script, so draws left by one can't reach the next. The engine has to
    // be given the new object, since it was set to the previous one.
    random = std::make_shared<testsupport::ScriptedRandomRange>();
    platform::EngineRandom::Set(random);
    each.draws(*random);
    // The entity starts as a human man, so a result of Female or Elf can only come from the step,
    // and Male is what a step without effect leaves.
    const auto entity = NewEntity(Gender::Male);
    Read(json::array({json::parse(each.strategy)}))->GenerateComponents(*entity, elf);
    each.check(*entity);
    // A leftover draw means that the step asked for chance less often than expected.
    EXPECT_TRUE(random->Exhausted());
  }
  // The log is not cleared between cases, so this covers the whole table: one error in all, and
  // the unknown skill Ghost adds none.
  EXPECT_EQ(log.Errors().size(), 1u) << "the negative weight";
}

TEST_F(GenerationStrategiesTest, SkillLevelsAddUpOverTheChosenSkills) {
  // Two of the three skills, five levels: each chosen skill has one, the three left go where the draws say.
  random->Int(0).Int(1).Int(0);
  const auto entity = NewEntity(Gender::Female);
  Read(json::array({{{"kind", "SkillsProfileGenStrategy"}, {"minNumberOfSkills", 2}, {"maxNumberOfSkills", 2},
                     {"minOverallLevels", 5}, {"maxOverallLevels", 5}}}))
      ->GenerateComponents(*entity, nullptr);
  const auto& skills = entity->Get<SkillsProfileComponent>()->skillInfos;
  ASSERT_EQ(skills.size(), 2u);
  // The script doesn't decide which two skills are chosen, so the test only requires them to
  // differ.
  EXPECT_NE(skills[0].skillId, skills[1].skillId);
  // Both skills start at 1, which leaves 5 - 2 = 3 levels. The draws 0, 1, 0 give two to the first
  // and one to the second: 3 and 2.
  EXPECT_EQ(skills[0].skillLevel, 3);
  EXPECT_EQ(skills[1].skillLevel, 2);
  EXPECT_TRUE(random->Exhausted());

  // Fewer levels than skills: every chosen skill still gets one.
  const auto few = NewEntity(Gender::Female);
  // The number of skills wins over the overall levels: three skills with one level each make 3,
  // although the settings ask for 1.
  Read(json::array({{{"kind", "SkillsProfileGenStrategy"}, {"minNumberOfSkills", 3}, {"maxNumberOfSkills", 3},
                     {"minOverallLevels", 1}, {"maxOverallLevels", 1}}}))
      ->GenerateComponents(*few, nullptr);
  for (const SkillInfo& skill : few->Get<SkillsProfileComponent>()->skillInfos) EXPECT_EQ(skill.skillLevel, 1);
  EXPECT_EQ(few->Get<SkillsProfileComponent>()->skillInfos.size(), 3u);
}

TEST_F(GenerationStrategiesTest, StepsRunInTheirOrderSoAReaderSeesItsProducer) {
  const auto elf = NewEntity(Gender::Male, "Elf");
  // Race from the invoker first: the name comes from the elves' lists.
  random->Int(0).Int(0);
  const auto first = NewEntity(Gender::Female);
  // The race is already Elf when the name step runs, so index 0 in the elves' female list and
  // surnames gives Arwen Starlight.
  Read(json::array({{{"kind", "RaceFromInvokerGenStrategy"}}, {{"kind", "NameGenStrategy"}}}))->GenerateComponents(*first, elf);
  EXPECT_EQ(first->Get<CharacterNameComponent>()->FullName(), "Arwen Starlight");
  // The name first: it still reads the blueprint's race.
  random->Int(0).Int(0);
  const auto second = NewEntity(Gender::Female);
  // With the steps swapped, the name is drawn from the human lists, where index 0 gives Clara and
  // the female form Petrova. The race still becomes Elf afterwards, and the name isn't drawn
  // again.
  Read(json::array({{{"kind", "NameGenStrategy"}}, {{"kind", "RaceFromInvokerGenStrategy"}}}))->GenerateComponents(*second, elf);
  EXPECT_EQ(second->Get<CharacterNameComponent>()->FullName(), "Clara Petrova");
  EXPECT_EQ(second->Get<RaceComponent>()->RaceId(), "Elf");
  // A race without lists leaves the names empty.
  const auto dwarf = NewEntity(Gender::Male, "Orc");
  // No name list mentions Orc, so no draw is taken and the full name is just the space between two
  // empty parts. Dwarf would not do here, as one list names that race.
  Read(json::array({{{"kind", "NameGenStrategy"}}}))->GenerateComponents(*dwarf, nullptr);
  EXPECT_EQ(dwarf->Get<CharacterNameComponent>()->FullName(), " ");
  EXPECT_TRUE(random->Exhausted());
}

TEST_F(GenerationStrategiesTest, AStepWithAMisspeltFieldOrAnUnknownKindIsRefusedWithTheFile) {
  const auto settings = Read(json::array({{{"kind", "TenureGenStrategy"}, {"min", 1}, {"maks", 4}}, {{"kind", "TenureGenStrategyX"}}}));
  const auto errors = log.Errors();
  // An assertion that ends the test, because the next lines index both errors.
  ASSERT_EQ(errors.size(), 2u);
  // The unknown kind is reported first although it stands second in the list; the misspelt field
  // follows with its path, which names the step's index and the field.
  EXPECT_NE(errors[0].find("Unknown kind 'TenureGenStrategyX' in Npc.json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("strategies[0].maks"), std::string::npos) << errors[1];
  EXPECT_NE(errors[1].find("Npc.json"), std::string::npos) << errors[1];
  // The good members of the misspelt record are read; the empty slot is skipped.
  const auto entity = NewEntity(Gender::Male);
  settings->GenerateComponents(*entity, nullptr);
  // The value 1 comes from the correctly spelt min, and the step without a known kind doesn't stop
  // the run.
  EXPECT_EQ(entity->Get<TenureComponent>()->tenure, 1);
}

}  // namespace
}  // namespace project::testing
