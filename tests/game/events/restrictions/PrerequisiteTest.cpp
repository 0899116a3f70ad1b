/*
 * Runs the kinds of prerequisite against characters that should pass or fail, then checks their
 * texts and marker interfaces. Most records are read from JSON as designers write it, either alone
 * or wrapped in a Restriction, which adds inversion and the Show or Block type. Some kinds read
 * only the target, others also the hero of the running game, so the moment at which a test makes
 * the hero changes the answers. The tests finish by comparing the log, since a wrong setup may
 * show only there.
 */
#include <functional>

#include <gtest/gtest.h>

#include "framework/services/stats/IntStat.h"
#include "game/events/restrictions/Prerequisite.h"
#include "game/events/restrictions/Restriction.h"
#include "game/events/restrictions/markers/IHeroOnly.h"
#include "game/events/restrictions/markers/IItemOnly.h"
#include "game/events/restrictions/markers/INpcOnly.h"
#include "game/events/restrictions/markers/IPetOnly.h"
#include "game/life/records/DesignerKinds.h"
#include "game/events/restrictions/prerequisites/StatPrerequisite.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/creatures/LuckStat.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/social/FriendshipStat.h"
#include "game/life/social/RomanceStat.h"
#include "game/life/social/SexOrientationComponent.h"
#include "game/life/traits/BodyTypeComponent.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class PrerequisiteTest : public EventsWorld {
 protected:
  // Two relation kinds, a friend's (Pal) and a family one (Kin), in the running game's catalogue.
  void AddRelationKinds() {
    // Both kinds need their blueprints in place before "Relations", which refers to them by id, is
    // built and initialized.
    for (const auto& [id, type] : std::vector<std::pair<std::string, int>>{{"Pal", 2}, {"Kin", 1}})
      AddBlueprint(id, json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10012}}}},
                                    {{"component", "RelationSettings"}, {"value", {{"relationType", type}}}}}));
    AddBlueprint("Relations", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10011}}}},
                                           {{"component", "AllRelationsSettings"}, {"value", {{"relationIds", {"Pal", "Kin"}}}}}}));
    core::ECF::CreateWithEntityBuilder("Relations", game)->Initialize();
  }
};

// Each kind against a character that passes and one that fails, in both modes and inverted: a Show
// prerequisite counts in both modes, a Block one only in full mode; isNot turns the answer over.
TEST_F(PrerequisiteTest, EveryKindInBothModesAndInverted) {
  // The relation and sex rows below read what this hero did, so it must exist before those records
  // are made.
  const auto hero = Made<Hero>("Hero");
  const auto passing = Made<Npc>("Friend");
  const auto failing = Made<Npc>("Stranger");
  core::Entity& yes = *passing->GetEntity();
  core::Entity& no = *failing->GetEntity();

  // Level 2 sits exactly on the minLevel of 2 and level 1 just below it, so the bound is
  // inclusive.
  yes.GetOrAdd<SkillsProfileComponent>()->AddSkillLevel("Cooking", 2);
  no.GetOrAdd<SkillsProfileComponent>()->AddSkillLevel("Cooking", 1);
  yes.GetOrAdd<RaceComponent>()->raceId = "Cat";
  no.GetOrAdd<RaceComponent>()->raceId = "Human";
  // Athletic has to be one of the listed types 3 and 2, and Fat neither.
  yes.GetOrAdd<BodyTypeComponent>()->bodyTypeKind = BodyTypeKind::Athletic;
  no.GetOrAdd<BodyTypeComponent>()->bodyTypeKind = BodyTypeKind::Fat;
  yes.GetOrAdd<GenderComponent>()->gender = Gender::Female;
  no.GetOrAdd<GenderComponent>()->gender = Gender::Male;
  yes.GetOrAdd<SexOrientationComponent>()->sexOrientation = SexOrientation::Gay;
  no.GetOrAdd<SexOrientationComponent>()->sexOrientation = SexOrientation::Hetero;
  // A tenure of 4 lies within 1 to 5, and 9 lies above it.
  yes.GetOrAdd<TenureComponent>()->tenure = 4;
  no.GetOrAdd<TenureComponent>()->tenure = 9;
  // Taken together 30 + 40 = 70 lies within 60 to 80, though neither value does alone. The failing
  // character's romance of 90 is already above the maximum.
  yes.GetOrAddCreated<RomanceStat>()->SetBase(30);
  yes.GetOrAddCreated<FriendshipStat>()->SetBase(40);
  no.GetOrAddCreated<RomanceStat>()->SetBase(90);
  hero->HaveSexWith(yes);
  // Has to come before SetRelation, which names the kind "Pal" by its id.
  AddRelationKinds();
  hero->Relations()->SetRelation(*passing, "Pal");

  // A restrictionType of 0 goes by the relation's type and 1 by the listed ids. The relationType 3
  // accepts a Pal, whose own type is 2, so it is not compared for plain equality.
  const json kinds[] = {
      {{"kind", "StatPrerequisite"}, {"targetStatAlias", 20024}, {"restrictMin", true}, {"min", 80}},
      {{"kind", "SkillPrerequisite"}, {"skillId", "Cooking"}, {"minLevel", 2}},
      {{"kind", "RomanceAndFriendshipPrerequisite"}, {"min", 60}, {"max", 80}},
      {{"kind", "RacePrerequisite"}, {"raceIds", {"Dog", "Cat"}}},
      {{"kind", "BodyTypePrerequisite"}, {"bodyTypes", {3, 2}}},
      {{"kind", "GenderPrerequisite"}, {"gender", 2}},
      {{"kind", "SexOrientationPrerequisite"}, {"sexOrientation", 2}},
      {{"kind", "SexPrerequisite"}},
      {{"kind", "EmploymentTermPrerequisite"}, {"min", 1}, {"max", 5}},
      {{"kind", "RelationPrerequisite"}, {"restrictionType", 0}, {"relationType", 3}},
      {{"kind", "RelationPrerequisite"}, {"restrictionType", 1}, {"relationIds", {"Kin", "Pal"}}},
  };
  // One below the minimum of 80. The passing character keeps the health it was made with, which
  // has to be at least 80.
  failing->GetHealthStat()->SetBase(79);
  for (const json& kind : kinds) {
    // Type 0 is Show and 1 is Block. With isNot that makes four restrictions for each of the 11
    // rows, 44 in all, each asked four times.
    for (const int type : {0, 1}) {
      for (const bool isNot : {false, true}) {
        // Inversion and type belong to the wrapper around a prerequisite, so they can be tested
        // only through a restriction.
        const auto restriction = Record<Restriction>(
            {{"kind", "TargetRestriction"},
             {"typedPrerequisites", json::array({{{"isNot", isNot}, {"type", type}, {"prerequisite", kind}}})}});
        ASSERT_NE(restriction, nullptr) << kind.dump();
        const std::string what = kind.dump() + " type " + std::to_string(type) + (isNot ? " not" : "");
        // In full mode the type makes no difference; only isNot turns the answer.
        EXPECT_EQ(restriction->IsAcceptable(yes, false), !isNot) << what;
        EXPECT_EQ(restriction->IsAcceptable(no, false), isNot) << what;
        // Show-only mode skips a Block prerequisite, so both pass then.
        EXPECT_EQ(restriction->IsAcceptable(yes, true), type == 1 || !isNot) << what;
        // For a Show prerequisite (type 0) the failing character passes only when inverted. For a
        // Block one (type 1) the first half is true and isNot no longer matters.
        EXPECT_EQ(restriction->IsAcceptable(no, true), type == 1 || isNot) << what;
      }
    }
  }
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PrerequisiteTest, AdulteryAndMissingComponentsAreAddedWithDefaults) {
  const auto npc = Made<Npc>("Friend");
  auto adultery = Record<Prerequisite>({{"kind", "AdulteryPrerequisite"}});
  // No hero in the game: nobody was betrayed.
  EXPECT_FALSE(adultery->IsAcceptable(*npc->GetEntity()));
  auto race = Record<Prerequisite>({{"kind", "RacePrerequisite"}, {"raceIds", {""}}});
  EXPECT_TRUE(race->IsAcceptable(*npc->GetEntity()));
  // The component must be there once the check has run, so do not count on a check leaving its
  // target unchanged.
  EXPECT_NE(npc->GetEntity()->Get<RaceComponent>(), nullptr);
}

TEST_F(PrerequisiteTest, RelationsReadTheHerosRegistryAndTheMagicWorldTheHerosDiscovery) {
  const auto npc = Made<Npc>("Friend");
  const auto magic = Record<Prerequisite>({{"kind", "MagicWorldDiscoveredPrerequisite"}, {"isDiscovered", true}});
  const auto mundane = Record<Prerequisite>({{"kind", "MagicWorldDiscoveredPrerequisite"}, {"isDiscovered", false}});
  const auto family = Record<Prerequisite>({{"kind", "RelationPrerequisite"}, {"restrictionType", 0}, {"relationType", 1}});
  // Type 7 is neither of the two rules used above, 0 and 1.
  const auto unknownRule = Record<Prerequisite>({{"kind", "RelationPrerequisite"}, {"restrictionType", 7}});
  // Without a hero nothing about it is met, except a rule the code does not know.
  EXPECT_FALSE(magic->IsAcceptable(*npc->GetEntity()));
  // A missing hero is not taken for one who has yet to discover the magic world: both the true and
  // the false variant refuse.
  EXPECT_FALSE(mundane->IsAcceptable(*npc->GetEntity()));
  EXPECT_FALSE(family->IsAcceptable(*npc->GetEntity()));
  EXPECT_TRUE(unknownRule->IsAcceptable(*npc->GetEntity()));

  // The records made above are used again from here on, so they must look up the hero at each
  // check and not keep what they found when they were read.
  const auto hero = Made<Hero>("Hero");
  AddRelationKinds();
  hero->Relations()->SetRelation(*npc, "Kin");
  EXPECT_TRUE(family->IsAcceptable(*npc->GetEntity()));
  // The hero stands in no relation to itself.
  EXPECT_FALSE(family->IsAcceptable(*hero->GetEntity()));
  // The discovery is the hero's, whoever the target.
  EXPECT_TRUE(mundane->IsAcceptable(*npc->GetEntity()));
  // One call turns both answers over, as the two records ask for opposite values of the same flag.
  hero->DiscoverMagicWorld(true);
  EXPECT_TRUE(magic->IsAcceptable(*npc->GetEntity()));
  EXPECT_TRUE(magic->IsAcceptable(*hero->GetEntity()));
  EXPECT_FALSE(mundane->IsAcceptable(*npc->GetEntity()));
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PrerequisiteTest, StatBoundsRelativeToTheHero) {
  const auto hero = Made<Hero>("Hero");
  const auto npc = Made<Npc>("Friend");
  // With isRestrictFromHeroStat the minimum is an offset from the hero's own stat. A hero at 80
  // health gives 80 - 10 = 70, so 70 passes and 69 fails.
  auto relative = std::dynamic_pointer_cast<StatPrerequisite>(
      Record<Prerequisite>({{"kind", "StatPrerequisite"}, {"targetStatAlias", 20024}, {"isRestrictFromHeroStat", true}, {"restrictMin", true}, {"min", -10}}));
  ASSERT_NE(relative, nullptr);
  npc->GetHealthStat()->SetBase(70);
  EXPECT_TRUE(relative->IsAcceptable(*npc->GetEntity()));
  npc->GetHealthStat()->SetBase(69);
  EXPECT_FALSE(relative->IsAcceptable(*npc->GetEntity()));

  // A stat of another kind on the hero's side fails with the error without a full stop.
  hero->GetEntity()->GetOrAddCreated<LuckStat>();
  npc->GetEntity()->GetOrAddCreated<LuckStat>();
  // The alias is read at check time, so changing it on the finished record is enough. It now names
  // a component that is not a stat, and the target is refused.
  relative->targetStatAlias = core::TypeAlias::GenderComponent;
  EXPECT_FALSE(relative->IsAcceptable(*npc->GetEntity()));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Something went wrong."});
}

TEST_F(PrerequisiteTest, StatTexts) {
  const auto npc = Made<Npc>("Friend");
  auto stat = std::dynamic_pointer_cast<StatPrerequisite>(
      Record<Prerequisite>({{"kind", "StatPrerequisite"}, {"targetStatAlias", 20024}, {"valueType", 2}, {"restrictMin", true},
                            {"min", 1500}, {"restrictMax", true}, {"max", 2000.7}}));
  ASSERT_NE(stat, nullptr);
  // The maximum of 2000.7 is cut to 2,000, not rounded up to 2,001. Thousands get a comma and the
  // two bounds are joined by an en dash.
  EXPECT_EQ(stat->ValueText(), "1,500\u20132,000");
  // The text is built on each call, so clearing a flag shows at once. The number in min stays 1500
  // but no longer counts.
  stat->restrictMin = false;
  EXPECT_EQ(stat->ValueText(), "<2,000");
  stat->restrictMax = false;
  EXPECT_EQ(stat->ValueText(), "0");
  // This single error comes from the text with neither bound; the two texts before it logged
  // nothing.
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Something went wrong"});

  // Authoring aids: an unticked bound is 0, and max rises to min.
  auto tidy = std::dynamic_pointer_cast<StatPrerequisite>(Record<Prerequisite>(
      {{"kind", "StatPrerequisite"}, {"targetStatAlias", 20024}, {"restrictMin", true}, {"min", 50}, {"restrictMax", true}, {"max", 10}}));
  // The minimum of 50 wins over the smaller maximum of 10 while the record is read, so the range
  // cannot end up reversed.
  EXPECT_FLOAT_EQ(tidy->max, 50);

  // Kinds without texts show " - ", red when the target fails.
  auto gender = Record<Prerequisite>({{"kind", "GenderPrerequisite"}, {"gender", 2}});
  npc->GetEntity()->GetOrAdd<GenderComponent>()->gender = Gender::Female;
  EXPECT_EQ(gender->ShortText(*npc->GetEntity()), " - ");
  npc->GetEntity()->GetOrAdd<GenderComponent>()->gender = Gender::Male;
  // On failure the same text is put between the opening mark from Negative() and the closing
  // colour tag.
  EXPECT_EQ(gender->ShortText(*npc->GetEntity()), " - " + Negative() + "</color>");
  EXPECT_EQ(gender->FullText(), "???");
}

// The markers tell authors which targets each kind suits; every kind carries exactly the ones of its
// rule (none for the kinds that read the hero's records or any target).
TEST(PrerequisiteMarkersTest, EachKindSuitsItsTargets) {
  // A plain TEST without the events world: kinds are made straight from the registry and asked
  // only for their type, so no game or character is needed. A new kind needs a row here to be
  // covered.
  struct Row {
    const char* kind;
    bool hero, npc, pet;
  };
  const Row rows[] = {
      {"StatPrerequisite", false, false, false},       {"SkillPrerequisite", false, false, false},
      {"RomanceAndFriendshipPrerequisite", false, false, false}, {"RelationPrerequisite", false, true, false},
      {"RacePrerequisite", true, true, true},          {"BodyTypePrerequisite", true, true, true},
      {"GenderPrerequisite", true, true, true},        {"SexOrientationPrerequisite", true, true, true},
      {"SexPrerequisite", false, false, false},        {"AdulteryPrerequisite", false, false, false},
      {"JobPrerequisite", false, false, false},        {"JobPromotablePrerequisite", false, false, false},
      {"EmploymentTermPrerequisite", true, true, false}, {"MagicWorldDiscoveredPrerequisite", false, false, false},
  };
  for (const Row& row : rows) {
    // Adds the kind's name to any failure in this pass of the loop, as the checks themselves do
    // not show it.
    SCOPED_TRACE(row.kind);
    const auto made = DesignerKinds::Get().Make<Prerequisite>(row.kind);
    ASSERT_NE(made, nullptr);
    const Prerequisite& kind = *made;
    // The markers are separate interfaces, so only a cast at run time can tell whether the object
    // behind the base reference carries one.
    EXPECT_EQ(dynamic_cast<const IHeroOnly*>(&kind) != nullptr, row.hero);
    EXPECT_EQ(dynamic_cast<const INpcOnly*>(&kind) != nullptr, row.npc);
    EXPECT_EQ(dynamic_cast<const IPetOnly*>(&kind) != nullptr, row.pet);
    EXPECT_EQ(dynamic_cast<const IItemOnly*>(&kind), nullptr);
    // The general marker must be present exactly when at least one of the three is: for
    // EmploymentTermPrerequisite it is, for SkillPrerequisite it is not.
    EXPECT_EQ(dynamic_cast<const IPrerequisiteRestriction*>(&kind) != nullptr, row.hero || row.npc || row.pet);
  }
}

}  // namespace
}  // namespace project::testing
