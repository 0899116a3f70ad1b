/*
 * Runs the two effects that change whom the hero is related to: one moves an existing character
 * into a relation, the other creates new characters and relates them. SetUp makes the hero and a
 * separate invoker, whose Target reference decides whom an effect works on. The random source is
 * scripted, so the draws have to be queued before Calculate and in the order it asks for them. The
 * fixture remembers the effect read last, and the text helpers format results through it. The last
 * test leaves Calculate out and checks what CheckData reports about faulty records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/creatures/Hero.h"
#include "game/life/creatures/Npc.h"
#include "game/life/records/RecordSlot.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsController.h"
#include "tests/game/life/generation/GenerationWorld.h"

namespace project::testing {
namespace {

using Texts = std::vector<std::string>;
using Bound = testsupport::ScriptedRandomRange::Bound;

// The effects on the hero's relations, in a game with the relation kinds of the generation world
// (Mother, Father, Friend, Spouse "Husband"/"Wife", Cousin, Pet) and characters of both genders.
class RelationEffectsTest : public GenerationWorld {
 protected:
  // Blueprints are registered first, then the game starts, and the entities are made from it last.
  void SetUp() override {
    AddBlueprint("Hero", json::array({Type(10004), {{"component", "HealthStat"}, {"value", {{"baseValue", 100}}}}}));
    AddBlueprint("Man", json::array({Type(10003), {{"component", "HealthStat"}, {"value", {{"baseValue", 100}}}},
                                     {{"component", "GenderComponent"}, {"value", {{"gender", 1}}}},
                                     {{"component", "CharacterNameComponent"}, {"value", {{"name", "Adam"}, {"surname", "Petrov"}}}}}));
    // Builds on "Man" and replaces gender and name, so type and health are inherited from there.
    AddBlueprint("Woman", json::array({{{"component", "GenderComponent"}, {"value", {{"gender", 2}}}},
                                       {{"component", "CharacterNameComponent"}, {"value", {{"name", "Eva"}, {"surname", "Ivanova"}}}}}),
                 "Man");
    StartGame();
    hero = core::ECF::CreateWithEntityBuilder<Hero>("Hero", game);
    hero->Initialize();
    invoker = game->CreateEntity("Man");
  }

  // Each call makes a new character, but those from one blueprint share a full name, so tests tell
  // them apart by object.
  std::shared_ptr<Npc> Person(const std::string& blueprint) {
    const auto npc = core::ECF::CreateWithEntityBuilder<Npc>(blueprint, game);
    npc->Initialize();
    return npc;
  }

  // Reads an effect from the fields and runs it on the given target. The JSON is taken by value,
  // so adding targetAlias leaves the caller's table untouched.
  std::vector<std::shared_ptr<GameEffectResult>> Apply(json fields, const core::EntityPtr& target) {
    fields["targetAlias"] = 1015;
    // The invoker is shared by all calls of a test, so the reference is replaced; a target left
    // from an earlier call must not be picked up again.
    core::EntityReferenceUtility::ReplaceRef(*invoker, target, core::TypeAlias::Target);
    effect = RecordSlot<GameEffect>::ReadFile(fields, "test.json");
    // The ASSERT macros of GoogleTest work just in functions returning void, so this helper
    // throws, which the framework reports as a failed test.
    if (!effect) throw std::logic_error("no effect read from " + fields.dump());
    // The effect's own chance comes first.
    random->Float(0);
    return effect->Calculate(invoker);
  }

  // Pass results of the latest effect here: the texts come from the remembered effect, not from
  // the one each result holds.
  Texts VerbalTexts(const std::vector<std::shared_ptr<GameEffectResult>>& results) const {
    Texts texts;
    for (const auto& result : results) texts.push_back(effect->VerbalText(*result));
    return texts;
  }
  Texts ResultTexts(const std::vector<std::shared_ptr<GameEffectResult>>& results) const {
    Texts texts;
    for (const auto& result : results) texts.push_back(effect->ResultText(*result));
    return texts;
  }
  template <class T>
  static Texts FullNames(const std::vector<std::shared_ptr<T>>& characters) {
    Texts names;
    for (const auto& each : characters) names.push_back(each->FullName());
    return names;
  }
  // Gives "none" for a creature without a relation, so that case can be compared like any id.
  std::string RelationOf(const Creature& creature) const {
    const auto relation = hero->Relations()->GetRelation(creature);
    return relation ? relation->Id() : "none";
  }

  std::shared_ptr<Hero> hero;
  core::EntityPtr invoker;
  std::shared_ptr<GameEffect> effect;
};

TEST_F(RelationEffectsTest, TheRelationEffectMovesACharacterIntoTheKindAndNamesItForTheirGender) {
  const auto anna = Person("Woman");
  const auto bob = Person("Man");
  // Gives anna a relation to leave, so that the first case tests a move and not just a first
  // relation.
  hero->Relations()->SetRelation(*anna, "Friend");
  struct Case {
    std::shared_ptr<Npc> who;
    std::string relationId;
    std::string shown;
  };
  // The order matters for bob: he becomes a spouse first and a cousin next, so his second case is
  // a move too. One relation id, "Spouse", is shown as "Wife" or "Husband" depending on who is
  // moved.
  for (const Case& c : {Case{anna, "Spouse", "Wife"}, Case{bob, "Spouse", "Husband"}, Case{bob, "Cousin", "Cousin"}}) {
    const auto results = Apply({{"kind", "RelationGameEffect"}, {"relationId", c.relationId}}, c.who->GetEntity());
    ASSERT_EQ(results.size(), 1u) << c.relationId;
    EXPECT_EQ(effect->ResultText(*results[0]), c.shown);
    EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::Relation);
    EXPECT_EQ(RelationOf(*c.who), c.relationId);
  }
  EXPECT_TRUE(hero->Relations()->GetCharacters("Friend").empty()) << "a character stands in one relation";
  EXPECT_FALSE(effect->DontSpecifyTarget());
  // Has to stand before the loop below, which clears the log.
  EXPECT_TRUE(log.Errors().empty());

  // Neither an entity that is no creature nor the hero itself can be related to the hero.
  for (const core::EntityPtr& target : {game->GetEntityByBlueprint("Human"), hero->GetEntity()}) {
    // Cleared on each pass, so the comparison shows exactly one error per rejected target.
    log.Clear();
    EXPECT_TRUE(Apply({{"kind", "RelationGameEffect"}, {"relationId", "Friend"}}, target).empty());
    EXPECT_EQ(log.Errors(), Texts{"Something went wrong"});
  }
  EXPECT_EQ(RelationOf(*hero), "none");
}

// Each case scripts the draws in the order they are used: the effect's own chance, the number of
// characters, then one weighted pick per character. Relatives pile up on the same hero from case
// to case, so the checks compare growth and not totals.
TEST_F(RelationEffectsTest, TheCharacterEffectBringsNewRelativesOneCardEach) {
  // The weights 1 and 3 add up to 4: a pick up to 1 means the friend, and a pick above 1 the
  // spouse.
  const json friendOrWife = json::array({{{"relationInfo", {{"characterId", "Man"}, {"relationId", "Friend"}}}, {"weight", 1}},
                                         {{"relationInfo", {{"characterId", "Woman"}, {"relationId", "Spouse"}}}, {"weight", 3}}});
  struct Case {
    std::string what;
    json fields;
    // A function and not a list of numbers, because the draws have to be queued on the live random
    // source when the case's turn comes.
    std::function<void(testsupport::ScriptedRandomRange&)> draws;
    Texts names;      // the verbal texts, in order
    Texts relations;  // the result texts, in order
    Texts errors;
  };
  // In the "Ghost" case both picks are spent and each logs its own error, so a failed creation is
  // neither retried nor ends the run. With a minimum above the maximum nothing is drawn beyond the
  // effect's own chance, and no error is logged.
  const std::vector<Case> cases = {
      {"two of two", {{"minChars", 2}, {"maxChars", 2}, {"infos", friendOrWife}},
       [](auto& r) { r.Int(2).Float(Bound::Lowest).Float(Bound::Highest); }, {"Adam Petrov", "Eva Ivanova"}, {"Friend", "Wife"}, {}},
      // The spouse's share of the weights begins just above the friend's.
      {"the weights decide", {{"minChars", 1}, {"maxChars", 3}, {"infos", friendOrWife}}, [](auto& r) { r.Int(1).Float(1.01f); },
       {"Eva Ivanova"}, {"Wife"}, {}},
      {"none of zero to one", {{"minChars", 0}, {"maxChars", 1}, {"infos", friendOrWife}}, [](auto& r) { r.Int(0); }, {}, {}, {}},
      {"a character that is not made",
       {{"minChars", 2}, {"maxChars", 2}, {"infos", json::array({{{"relationInfo", {{"characterId", "Ghost"}, {"relationId", "Friend"}}}}})}},
       [](auto& r) { r.Int(2).Float(0).Float(0); }, {}, {}, {"Ghost was not created.", "Ghost was not created."}},
      {"a minimum above the maximum", {{"minChars", 3}, {"maxChars", 1}, {"infos", friendOrWife}}, [](auto&) {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counted before the effect runs, as the base for the growth checked at the end of the case.
    const std::size_t friends = hero->Relations()->GetCharacters("Friend").size();
    const std::size_t spouses = hero->Relations()->GetCharacters("Spouse").size();
    log.Clear();
    json fields = c.fields;
    fields["kind"] = "CharacterGameEffect";
    fields["targetAlias"] = 1015;
    core::EntityReferenceUtility::ReplaceRef(*invoker, hero->GetEntity(), core::TypeAlias::Target);
    effect = RecordSlot<GameEffect>::ReadFile(fields, "test.json");
    ASSERT_NE(effect, nullptr);
    // Queued ahead of the case's own draws because Calculate uses it first; in the other order the
    // character count would be taken for the chance.
    random->Float(0);
    c.draws(*random);
    const auto results = effect->Calculate(invoker);
    // No draw may be left over, which shows that the effect asked for as many numbers as the case
    // lists.
    EXPECT_TRUE(random->Exhausted());
    EXPECT_EQ(VerbalTexts(results), c.names);
    EXPECT_EQ(ResultTexts(results), c.relations);
    EXPECT_EQ(log.Errors(), c.errors);
    for (const auto& result : results) EXPECT_EQ(effect->IconText(*result), core::Glyphs::NPC);
    // Each card stands for a new relative of the hero.
    EXPECT_EQ(hero->Relations()->GetCharacters("Friend").size() - friends, static_cast<std::size_t>(std::count(c.relations.begin(), c.relations.end(), "Friend")));
    // The result text is the gendered name, so growth in "Spouse" is compared with the count of
    // "Wife"; the one spouse in the table is made from "Woman".
    EXPECT_EQ(hero->Relations()->GetCharacters("Spouse").size() - spouses, static_cast<std::size_t>(std::count(c.relations.begin(), c.relations.end(), "Wife")));
  }
  EXPECT_TRUE(effect->DontSpecifyTarget());
}

// Reading and checking are separate steps: a record with faulty data is still read, and CheckData
// then lists its problems. It goes on after the first one, and the order of the list is part of
// what is compared.
TEST_F(RelationEffectsTest, TheRelationKindsRejectDataThatLeadsNowhere) {
  struct Case {
    json fields;
    Texts problems;
  };
  // Has no weight, yet passes the check alone, so a left-out weight counts as more than 0.
  const json ok = {{"relationInfo", {{"characterId", "Man"}, {"relationId", "Friend"}}}};
  // "Ghost" names no blueprint, while "Man" names one of the wrong sort, and the two get different
  // messages. In the last case a weight of 0 is no problem for its own entry, but -1 + 0 = -1
  // fails the rule that the sum lies above 0.
  const std::vector<Case> cases = {
      {{{"kind", "RelationGameEffect"}, {"relationId", "Spouse"}}, {}},
      {{{"kind", "RelationGameEffect"}, {"relationId", "Ghost"}}, {"relationId: no blueprint 'Ghost'"}},
      {{{"kind", "RelationGameEffect"}, {"relationId", "Man"}}, {"relationId: 'Man' is no relation kind"}},
      {{{"kind", "CharacterGameEffect"}, {"minChars", 1}, {"maxChars", 2}, {"infos", json::array({ok})}}, {}},
      {{{"kind", "CharacterGameEffect"}, {"minChars", 3}, {"maxChars", 1}}, {"minChars 3 above maxChars 1", "infos lists no character"}},
      {{{"kind", "CharacterGameEffect"},
        {"minChars", 1},
        {"maxChars", 1},
        {"infos", json::array({{{"relationInfo", {{"characterId", "Ghost"}, {"relationId", "Man"}}}, {"weight", -1}},
                               {{"relationInfo", {{"characterId", "Man"}, {"relationId", "Friend"}}}, {"weight", 0}}})}},
       {"infos[0]: a negative weight -1", "infos[0]: no blueprint 'Ghost'", "infos[0]: 'Man' is no relation kind",
        "the weights do not sum above 0"}},
  };
  for (const Case& c : cases) {
    const auto record = RecordSlot<GameEffect>::ReadFile(c.fields, "test.json");
    ASSERT_NE(record, nullptr) << c.fields.dump();
    // A new list per case, so that problems of one record cannot show up in the next.
    Texts problems;
    record->CheckData(problems);
    EXPECT_EQ(problems, c.problems) << c.fields.dump();
  }
}

}  // namespace
}  // namespace project::testing
