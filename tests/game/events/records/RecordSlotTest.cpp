/*
 * Checks how JSON becomes a typed record chosen by its "kind", and what is logged when it cannot.
 * The tests read through Record or a component's ReadDesignerFields, then compare the resulting
 * pointers and the log. Errors gather in that log, so a test that reads several times clears it in
 * between.
 */
#include <gtest/gtest.h>

#include "game/events/effects/GameEffect.h"
#include "game/events/effects/GameEffectsComponent.h"
#include "game/events/effects/stat/StatGameEffect.h"
#include "game/events/restrictions/Restriction.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class RecordSlotTest : public EventsWorld {};

TEST_F(RecordSlotTest, KindsAreMadeWithTheirDefaultsAndFilled) {
  const auto effect = std::dynamic_pointer_cast<StatGameEffect>(Record<GameEffect>({{"kind", "StatGameEffect"}, {"intValue", 7}}));
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Kind(), "StatGameEffect");
  // The JSON gave only the kind and intValue, so this alias and the probability are defaults.
  EXPECT_EQ(effect->targetAlias, core::TypeAlias::Hero);
  EXPECT_FLOAT_EQ(effect->probability, 1);
  EXPECT_EQ(effect->intValue, 7);
  EXPECT_TRUE(log.Errors().empty());

  // Written back with its kind, it reads as the same record.
  json written = json::object();
  // The kind must be written too: without it the second read would be refused as an effect without
  // a kind.
  RecordSlot<GameEffect>(effect).WriteJsonFields(written);
  const auto again = std::dynamic_pointer_cast<StatGameEffect>(Record<GameEffect>(written));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->intValue, 7);
}

TEST_F(RecordSlotTest, BadRecordsAreRefusedWithTheFileAndPath) {
  // The second kind exists, but as a prerequisite. The third record gets two errors: one for the
  // missing kind, one for the field that nothing took.
  const struct {
    json record;
    std::vector<std::string> errors;
  } cases[] = {
      {{{"kind", "NoSuchGameEffect"}}, {"Unknown kind 'NoSuchGameEffect' in test.json"}},
      {{{"kind", "GenderPrerequisite"}}, {"The kind 'GenderPrerequisite' is no game effect in test.json"}},
      {{{"statAlias", 20024}}, {"A game effect without a kind in test.json", "Unknown field 'statAlias' of project::RecordSlot<project::GameEffect> in test.json"}},
      {{{"ref", "Nowhere"}}, {"No game effect 'Nowhere' for test.json"}},
  };
  for (const auto& c : cases) {
    log.Clear();
    EXPECT_EQ(Record<GameEffect>(c.record), nullptr) << c.record.dump();
    EXPECT_EQ(log.Errors(), c.errors) << c.record.dump();
  }
}

TEST_F(RecordSlotTest, MisspeltFieldsAreNamedWithTheirPathAndTheRestReads) {
  GameEffectsComponent component;
  component.ReadDesignerFields(
      {{"gameEffects", json::array({{{"kind", "StatGameEffect"}, {"intValue", 1}},
                                    {{"kind", "StatGameEffect"}, {"intVaule", 2}},
                                    {{"kind", "Nothing"}}})}},
      "blueprints/Job.json");
  // The refused third entry keeps its place as a null, so indexes still match the JSON and users
  // of the list must expect nulls.
  ASSERT_EQ(component.gameEffects.size(), 3u);
  EXPECT_TRUE(component.gameEffects[0] && component.gameEffects[1]);
  EXPECT_FALSE(component.gameEffects[2]);
  // The order matters in this comparison: the unknown kind is logged first, although the misspelt
  // field stands in an earlier entry.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Unknown kind 'Nothing' in blueprints/Job.json",
                                                    "Unknown field 'gameEffects[1].intVaule' of project::GameEffectsComponent in blueprints/Job.json"}));

  // Nested records report the same way: a prerequisite inside a restriction.
  log.Clear();
  const auto restriction = Record<Restriction>(
      {{"kind", "HeroRestriction"},
       {"typedPrerequisites", json::array({{{"prerequisite", {{"kind", "GenderPrerequisite"}, {"gendr", 1}}}}})}});
  // One misspelt field deep inside does not cost the whole restriction.
  ASSERT_NE(restriction, nullptr);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Unknown field 'typedPrerequisites[0].prerequisite.gendr' of "
                                                   "project::RecordSlot<project::Restriction> in test.json"});
}

}  // namespace
}  // namespace project::testing
