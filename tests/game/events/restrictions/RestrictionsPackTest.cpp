/*
 * Checks restrictions and whole packs of them: who is listed as a candidate, which targets are
 * accepted and when a past event opens a window of turns. The fixture supplies the hero and two
 * other characters, a female Anna and a male Bob, and registers those two as the candidates for
 * the Npc alias. Event history and the current turn come in the same way, through functions that
 * the test installs, so a test changes a variable and asks the same pack again.
 */
#include <gtest/gtest.h>

#include "game/events/restrictions/RestrictionsPack.h"
#include "game/life/creatures/GenderComponent.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

// One typed prerequisite that a female target meets. Type 0 counts in both modes, type 1 only in
// full mode.
json Female(int type = 0, bool isNot = false) {
  return {{"isNot", isNot}, {"type", type}, {"prerequisite", {{"kind", "GenderPrerequisite"}, {"gender", 2}}}};
}

class RestrictionsPackTest : public EventsWorld {
 protected:
  void SetUp() override {
    hero = Made<Hero>("Hero");
    anna = Made<Npc>("Friend");
    bob = Made<Npc>("Stranger");
    anna->GetEntity()->GetOrAdd<GenderComponent>()->gender = Gender::Female;
    bob->GetEntity()->GetOrAdd<GenderComponent>()->gender = Gender::Male;
    // Called when candidates are needed, so later changes to the characters are seen. It reads the
    // fixture through this and must not be called after the fixture is gone.
    RestrictionCandidates::SetSource(core::TypeAlias::Npc, [this] { return std::vector<core::EntityPtr>{anna->GetEntity(), bob->GetEntity()}; });
  }

  RestrictionsPack Pack(const json& fields) {
    RestrictionsPack pack;
    pack.ReadDesignerFields(fields, "test.json");
    return pack;
  }

  std::shared_ptr<Hero> hero;
  std::shared_ptr<Npc> anna;
  std::shared_ptr<Npc> bob;
};

TEST_F(RestrictionsPackTest, CandidatesPerAliasAndModes) {
  const auto female = Record<Restriction>({{"kind", "OtherRestriction"}, {"typedPrerequisites", json::array({Female(1)})}});
  ASSERT_NE(female, nullptr);
  EXPECT_EQ(female->GetAcceptableEntities(false), std::vector<core::EntityPtr>{anna->GetEntity()});
  // A Block prerequisite is skipped in show-only mode: both characters are listed.
  EXPECT_EQ(female->GetAcceptableEntities(true).size(), 2u);
  // With Anna left out only Bob remains, and he does not qualify.
  EXPECT_FALSE(female->IsAcceptableExcept(anna->GetEntity().get(), false));

  const auto heroOnly = Record<Restriction>({{"kind", "HeroRestriction"}});
  // The candidate is the game's hero; the two characters from the source are not offered.
  EXPECT_EQ(heroOnly->GetAcceptableEntities(false), std::vector<core::EntityPtr>{hero->GetEntity()});

  // This alias gives an empty list without an error, while 10040 below is refused with one.
  const auto items = Record<Restriction>({{"kind", "TargetRestriction"}, {"typeAliasNew", 10023}});
  EXPECT_TRUE(items->GetAcceptableEntities(false).empty());
  EXPECT_TRUE(log.Errors().empty());
  const auto unknown = Record<Restriction>({{"kind", "TargetRestriction"}, {"typeAliasNew", 10040}});
  EXPECT_FALSE(unknown->IsAcceptable(false));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Не реализовано."});
}

TEST_F(RestrictionsPackTest, BlueprintRestrictionOfTypeBlockCountsOnlyInFullMode) {
  const auto only = Record<Restriction>(
      {{"kind", "TargetRestriction"}, {"restrictionId", {{"isRestricted", true}, {"id", "Friend"}, {"type", 1}}}});
  // Bob was made from "Stranger", so the id "Friend" rules him out only where a Block restriction
  // counts.
  EXPECT_TRUE(only->IsAcceptable(*bob->GetEntity(), true));
  EXPECT_FALSE(only->IsAcceptable(*bob->GetEntity(), false));
  EXPECT_TRUE(only->IsAcceptable(*anna->GetEntity(), false));
}

TEST_F(RestrictionsPackTest, TargetsHeroAndOthers) {
  const RestrictionsPack none = Pack({{"hasTarget", false}});
  // A pack without a target accepts only a null target; giving it one is refused.
  EXPECT_TRUE(none.IsAcceptable(nullptr, false));
  EXPECT_FALSE(none.IsAcceptable(anna->GetEntity().get(), false));

  const RestrictionsPack targeted = Pack({{"hasTarget", true}, {"targetRestriction", {{"typedPrerequisites", json::array({Female()})}}}});
  EXPECT_FALSE(targeted.IsAcceptable(nullptr, false));
  EXPECT_FALSE(targeted.IsAcceptable(hero->GetEntity().get(), false));
  EXPECT_TRUE(targeted.IsAcceptable(anna->GetEntity().get(), false));
  EXPECT_FALSE(targeted.IsAcceptable(bob->GetEntity().get(), false));
  EXPECT_EQ(targeted.GetAcceptableTargets(false), std::vector<core::EntityPtr>{anna->GetEntity()});

  // Another female character besides the target is needed: Anna alone is not enough.
  const RestrictionsPack twoWomen = Pack({{"hasTarget", true},
                                          {"targetRestriction", {{"typedPrerequisites", json::array({Female()})}}},
                                          {"otherRestrictions", json::array({{{"typedPrerequisites", json::array({Female()})}}})}});
  EXPECT_FALSE(twoWomen.IsAcceptable(anna->GetEntity().get(), false));
  // Without a target the pack asks whether any candidate would do. Anna lacks a second woman and
  // Bob fails as the target.
  EXPECT_FALSE(twoWomen.IsAcceptable(false));
  bob->GetEntity()->GetOrAdd<GenderComponent>()->gender = Gender::Female;
  EXPECT_TRUE(twoWomen.IsAcceptable(anna->GetEntity().get(), false));
  // Each of the two now serves as the other woman for the other, so both are valid targets.
  EXPECT_EQ(twoWomen.GetAcceptableTargets(false).size(), 2u);

  const RestrictionsPack heroMustBeFemale = Pack({{"hasHeroRestriction", true}, {"heroRestriction", {{"typedPrerequisites", json::array({Female()})}}}});
  hero->GetEntity()->GetOrAdd<GenderComponent>()->gender = Gender::Male;
  EXPECT_FALSE(heroMustBeFemale.IsAcceptable(false));
  hero->GetEntity()->GetOrAdd<GenderComponent>()->gender = Gender::Female;
  // The hero's restriction is checked without naming a target, and again on each call.
  EXPECT_TRUE(heroMustBeFemale.IsAcceptable(false));
  EXPECT_EQ(heroMustBeFemale.PriceText(), "");
}

TEST_F(RestrictionsPackTest, TurnWindowAtItsEdges) {
  const RestrictionsPack window = Pack({{"restrictByGameEvent", true},
                                        {"restrictingGameEventId", "Wedding"},
                                        {"minTurnsSinceRestrictingGameEventOccured", 2},
                                        {"maxTurnsSinceRestrictingGameEventOccured", 5}});
  // Empty means that the event is known but has not happened yet, which keeps the window closed.
  std::optional<std::int32_t> lastOccurrence;
  std::int32_t turn = 11;
  // Both functions capture by reference, so later changes to lastOccurrence and turn reach the
  // pack without installing them again.
  RestrictingEvents::SetEventSource([&](const std::string& id) { return RestrictingEvents::Occurrence{id == "Wedding", lastOccurrence}; });
  RestrictingEvents::SetTurnSource([&] { return turn; });
  EXPECT_FALSE(window.CheckRestrictingEvent());
  lastOccurrence = 10;
  // With the event at turn 10 the distances are 1, 2, 5 and 6. The window of 2 to 5 includes both
  // ends, so only turns 12 and 15 are open.
  const std::pair<int, bool> turns[] = {{11, false}, {12, true}, {15, true}, {16, false}};
  for (const auto& [now, open] : turns) {
    turn = now;
    EXPECT_EQ(window.CheckRestrictingEvent(), open) << now;
    EXPECT_EQ(window.IsAcceptable(nullptr, false), open) << now;
  }
  EXPECT_TRUE(log.Errors().empty());

  // Without a source the event cannot be found: the window stays closed and an error is logged,
  // whereas a window closed by its turns logs nothing.
  RestrictingEvents::SetEventSource(nullptr);
  EXPECT_FALSE(window.CheckRestrictingEvent());
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Restricting Game Event Wedding для события was not found. It was not initialized?"});
}

}  // namespace
}  // namespace project::testing
