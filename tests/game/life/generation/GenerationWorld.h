/*
 * Prepares a game in which characters can be generated from known catalogs with predictable
 * chance. The constructor registers the catalogs as JSON blueprints and installs the scripted
 * random source; StartGame then builds the managers from them and must run before creatures or
 * relations is used. The static helpers assemble the recurring JSON pieces, and the destructor
 * takes the random source out again.
 */
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "game/life/GameManagers.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/relations/RelationsManager.h"
#include "platform/core/EngineRandom.h"
#include "tests/game/life/LifeWorld.h"
#include "tests/support/RecordBytes.h"
#include "tests/support/ScriptedRandomRange.h"

namespace project::testing {

// A running game with the catalogs generation reads (races, avatar sets, hobbies, skills, relation
// kinds, the creatures manager's name lists) written in the designers' form, and scripted draws.
class GenerationWorld : public LifeWorld {
 protected:
  using json = nlohmann::json;

  GenerationWorld() {
    // The member initializer of random has run by now, although it is declared at the end of the
    // class, so the pointer is not null.
    platform::EngineRandom::Set(random);
    // Each race has a blueprint of its own and is also listed by id in the Races catalog below, so
    // a new race needs both entries.
    for (const std::string race : {"Human", "Elf"})
      AddBlueprint(race, json::array({Type(10006)}));
    AddBlueprint("Races", json::array({Type(10005), {{"component", "RacesComponent"}, {"value", {{"raceIds", {"Human", "Elf"}}}}}}));
    // The number says to which genders a set is offered; sets with 3 are offered to men too. A
    // human man can thus get HumanMen or Humans, and a draw of 1 picks Humans.
    AddAvatars("HumanMen", 1, "Human");
    AddAvatars("HumanWomen", 2, "Human");
    AddAvatars("Humans", 3, "Human");
    AddAvatars("Elves", 3, "Elf");
    AddBlueprint("Avatars", json::array({Type(10007), {{"component", "AllAvatarsComponent"},
                                                       {"value", {{"ids", {"HumanMen", "HumanWomen", "Humans", "Elves"}}}}}}));
    // The list is a JSON array inside a string, because the hobbies are one localizable text.
    // Characters store indexes into it, so its order and its length of three matter to the tests.
    AddBlueprint("Hobbies", json::array({Type(10013), {{"component", "HobbiesComponent"},
                                                       {"value", {{"hobbiesLocalizableText", Text("hobbies", R"(["Chess", "Fishing", "Running"])")}}}}}));
    // Humans can have kinds 1 and 3, elves 1 and 2. An index drawn for a human counts only the
    // kinds open to humans, so index 1 means kind 3.
    AddBlueprint("BodyTypes", json::array({Type(10014), {{"component", "BodyTypesSettings"},
                                                         {"value", {{"bodyTypes", json::array({BodyType(1, {"Human", "Elf"}), BodyType(2, {"Elf"}),
                                                                                               BodyType(3, {"Human"})})}}}}}));
    // Skills need a blueprint each and an entry in the Skills catalog. An id that is in neither,
    // such as Ghost, is how a test asks for an unknown skill.
    for (const std::string skill : {"Smith", "Magic", "Wood"}) AddBlueprint(skill, json::array({Type(10026)}));
    AddBlueprint("Skills", json::array({Type(10027), {{"component", "SkillsIdsComponent"}, {"value", {{"ids", {"Smith", "Magic", "Wood"}}}}}}));
    AddRelation("Mother", 1, "Mother", "Mother");
    AddRelation("Father", 1, "Father", "Father");
    AddRelation("Friend", 2, "Friend", "Friend");
    // The only relation here marked as consort; it also has different words for a man and a woman.
    AddRelation("Spouse", 2, "Husband", "Wife", true);
    AddRelation("Cousin", 3, "Cousin", "Cousin");
    AddRelation("Pet", 4, "Pet", "Pet");
    AddBlueprint("Relations", json::array({Type(10011), {{"component", "AllRelationsSettings"},
                                                         {"value", {{"relationIds", {"Mother", "Father", "Friend", "Spouse", "Cousin", "Pet"}}}}}}));
    AddBlueprint("Creatures", json::array({Type(10009),
                                           {{"component", "CreaturesBuildersComponent"}, {"value", {{"heroId", "Hero"}}}},
                                           {{"component", "NameListsComponent"}, {"value", {{"namesListsContainers", NameLists()}}}}}));
  }
  // The random source is shared by the whole process, so it is reset here to keep later tests from
  // drawing on this script.
  ~GenerationWorld() override { platform::EngineRandom::Set(nullptr); }

  // The catalogs' managers, made and initialized as a new game does.
  void StartGame() {
    // These ids are the catalog blueprints registered in the constructor. The two managers are
    // looked up only after the loop has initialized them all.
    for (const std::string id : {"Races", "Avatars", "BodyTypes", "Hobbies", "Skills", "Relations", "Creatures"})
      core::ECF::CreateWithEntityBuilder(id, game)->Initialize();
    creatures = GameManagers::Find<CreaturesManager>();
    relations = GameManagers::Find<RelationsManager>();
  }

  static json Type(int alias) { return {{"component", "TypeComponent"}, {"value", {{"alias", alias}}}}; }
  // The text travels inside the blueprint together with its key. A list is passed as a string
  // holding a JSON array.
  static json Text(const std::string& key, const std::string& text) {
    return {{"defineNewKey", true}, {"localizationKey", key}, {"tempValue", text}};
  }
  // Wraps a list of steps as a component, ready to be put into a blueprint.
  static json Strategies(const json& strategies) {
    return {{"component", "GenerationStrategiesSettings"}, {"value", {{"strategies", strategies}}}};
  }

  // The kind is part of the text's key, body1 or body3 for example, so that body types don't share
  // one.
  static json BodyType(int kind, const std::vector<std::string>& races) {
    return {{"bodyTypeKind", kind}, {"localizableText", Text("body" + std::to_string(kind), "Body")}, {"availableRaceIds", races}};
  }
  void AddAvatars(const std::string& id, int genders, const std::string& race) {
    AddBlueprint(id, json::array({Type(10008), {{"component", "GenderComponent"}, {"value", {{"gender", genders}}}},
                                  {{"component", "RacesComponent"}, {"value", {{"raceIds", {race}}}}}}));
  }
  // The one consort argument sets three fields together: consort, adulterable and sending the
  // appearance to analytics. A relation that needs them to differ can't be made with this helper.
  void AddRelation(const std::string& id, int type, const std::string& male, const std::string& female, bool consort = false) {
    AddBlueprint(id, json::array({Type(10012), {{"component", "RelationSettings"},
                                                {"value", {{"maleName", Text(id + ".Male", male)},
                                                           {"femaleName", Text(id + ".Female", female)},
                                                           {"relationType", type},
                                                           {"isConsort", consort},
                                                           {"isAdulterable", consort},
                                                           {"isSendAppearanceToAnalytics", consort}}}}}));
  }
  // Two containers for humans (their lists are drawn from together), one for elves.
  static json NameLists() {
    // Lists for the same race are joined in this order, and scripted draws index the result. Human
    // men have Adam, Boris, Dmitri with Petrov, Ivanov; human women have Clara, Eva, Fiona. A name
    // inserted before others shifts the expected results. A surname is drawn as a pair, and the
    // character's gender selects the form.
    return json::array({
        {{"raceIds", {"Human"}},
         {"maleNames", Text("names.human.male", R"(["Adam", "Boris"])")},
         {"femaleNames", Text("names.human.female", R"(["Clara"])")},
         {"surnamePairs", Text("surnames.human", R"([{"maleSurname": "Petrov", "femaleSurname": "Petrova"}])")}},
        {{"raceIds", {"Human", "Dwarf"}},
         {"maleNames", Text("names.more.male", R"(["Dmitri"])")},
         {"femaleNames", Text("names.more.female", R"(["Eva", "Fiona"])")},
         {"surnamePairs", Text("surnames.more", R"([{"maleSurname": "Ivanov", "femaleSurname": "Ivanova"}])")}},
        {{"raceIds", {"Elf"}},
         {"maleNames", Text("names.elf.male", R"(["Elrond"])")},
         {"femaleNames", Text("names.elf.female", R"(["Arwen"])")},
         {"surnamePairs", Text("surnames.elf", R"([{"maleSurname": "Starlight", "femaleSurname": "Starlight"}])")}},
    });
  }

  // A test that replaces this object must also pass the new one to EngineRandom::Set, or the
  // engine keeps drawing from the old script.
  std::shared_ptr<testsupport::ScriptedRandomRange> random = std::make_shared<testsupport::ScriptedRandomRange>();
  // Both managers are null until StartGame has found them.
  std::shared_ptr<CreaturesManager> creatures;
  std::shared_ptr<RelationsManager> relations;
};

}  // namespace project::testing
