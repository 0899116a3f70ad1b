/*
 * Checks the parts that game effects share: how a number becomes text, how the target is found
 * from the invoker, when the probability lets an effect through, how a result is stored and saved,
 * and how buff modifiers scale a value. Most tests read an effect record from JSON, call Calculate
 * with an invoker and then look at both the returned results and the stat that changed. Base
 * values carry over between the calls inside a test, so the expected numbers depend on the order
 * of the steps.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/GameEffectModifier.h"
#include "game/life/creatures/HealthStat.h"
#include "tests/game/events/EventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

class GameEffectTest : public EventsWorld {};

// Colour follows the value before truncation, the digits the value after it. So 0.4 is coloured as
// positive and reads "+0", while -0.4 is coloured as negative and reads "0" without a minus; just
// an exact 0 stays plain. The large negative case keeps all its digits, grouped by commas, whereas
// 12345 is shortened to 12.3K.
TEST_F(GameEffectTest, NumericResultTextIsSignedColouredAndTruncated) {
  const std::string close = "</color>";
  const struct {
    float value;
    std::string text;
  } cases[] = {
      {12.9f, Positive() + "+12" + close},
      {0.4f, Positive() + "+0" + close},
      {-0.4f, Negative() + "0" + close},
      {0, "0"},
      {-9.99f, Negative() + "-9" + close},
      {-1234567.8f, Negative() + "-1,234,567" + close},
      {12345, Positive() + "+12.3K" + close},
  };
  for (const auto& c : cases) EXPECT_EQ(GameEffect::GetNumericResultText(c.value), c.text) << c.value;
}

// Each step moves 5 points off a base of 80, so the creature whose health fell shows which target
// was resolved.
TEST_F(GameEffectTest, TargetIsResolvedFromTheInvoker) {
  const auto hero = Made<Hero>("Hero");
  const auto npc = Made<Npc>("Friend");
  const auto effect = Record<GameEffect>({{"kind", "StatGameEffect"}, {"targetAlias", 1015}, {"statAlias", 20024}, {"floatValue", -5}});
  ASSERT_NE(effect, nullptr);

  // Without a Target reference there is nothing to change.
  EXPECT_TRUE(effect->Calculate(hero->GetEntity()).empty());
  EXPECT_TRUE(Logged("Target cannot be found for Target"));

  // The reference is stored on the invoker, so the same effect now reaches the npc when the hero
  // invokes it: 80 - 5 = 75.
  core::EntityReferenceUtility::AddRef(*hero->GetEntity(), npc->GetEntity(), core::TypeAlias::Target);
  const auto results = effect->Calculate(hero->GetEntity());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FLOAT_EQ(npc->GetHealthStat()->Base(), 75);
  EXPECT_EQ(results[0]->targetId, npc->GetEntity()->Id());
  EXPECT_EQ(results[0]->invokerId, hero->GetEntity()->Id());
  // The result points to the very effect that made it, not to an equal copy.
  EXPECT_EQ(results[0]->gameEffect, effect);
  EXPECT_FLOAT_EQ(results[0]->Result<float>(), -5);

  // Invoker is the invoker itself; Hero the running game's hero whatever the invoker.
  effect->targetAlias = core::TypeAlias::Invoker;
  // The alias was changed on the record in place, so this call already uses it. The npc, at 75
  // from the first hit, falls to 70.
  effect->Calculate(npc->GetEntity());
  EXPECT_FLOAT_EQ(npc->GetHealthStat()->Base(), 70);
  effect->targetAlias = core::TypeAlias::Hero;
  effect->Calculate(npc->GetEntity());
  EXPECT_FLOAT_EQ(hero->GetHealthStat()->Base(), 75);
}

// A draw at or below the probability hits: 0.5 passes against 0.5 and 0.51 does not.
TEST_F(GameEffectTest, ProbabilityIsDrawnEveryTimeAndAMissChangesNothing) {
  const auto hero = Made<Hero>("Hero");
  const auto effect = Record<GameEffect>({{"kind", "StatGameEffect"}, {"probability", 0.5}, {"statAlias", 20024}, {"floatValue", -1}});
  random->value = 0.5f;
  EXPECT_EQ(effect->Calculate(hero->GetEntity()).size(), 1u);
  random->value = 0.51f;
  EXPECT_TRUE(effect->Calculate(hero->GetEntity()).empty());
  // One hit and one miss so far, so a single point is gone: 80 - 1 = 79.
  EXPECT_FLOAT_EQ(hero->GetHealthStat()->Base(), 79);

  effect->probability = 1;
  random->value = 1;
  EXPECT_EQ(effect->Calculate(hero->GetEntity()).size(), 1u);
  effect->probability = 0;
  // The draw lies just above the chance of 0, because in the cases before a draw equal to the
  // chance was a hit.
  random->value = 0.0001f;
  EXPECT_TRUE(effect->Calculate(hero->GetEntity()).empty());
  // Four calls made four draws, so the certain and the impossible chance use one up as well.
  // Skipping the draw for them would shift every later number of a scripted sequence.
  EXPECT_EQ(random->draws, 4);
}

TEST_F(GameEffectTest, ResultPayloadsReadBackAndResultsSaveWithTheirEffect) {
  const auto hero = Made<Hero>("Hero");
  const auto effect = Record<GameEffect>({{"kind", "StatGameEffect"}, {"statAlias", 20024}, {"floatValue", -2.5}});
  const auto results = effect->Calculate(hero->GetEntity());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]->result, "-2.5");
  EXPECT_EQ(results[0]->Result<std::string>(), "-2.5");
  // The payload is kept as text and converted on reading; as an int, -2.5 is cut towards zero to
  // -2.
  EXPECT_EQ(results[0]->Result<int>(), -2);

  GameEffectResult whole;
  whole.result = "1500";
  EXPECT_FLOAT_EQ(whole.Result<float>(), 1500);
  EXPECT_EQ(whole.Result<std::string>(), "1500");
  // The text "null" reads back as an empty string, not as the word.
  whole.result = "null";
  EXPECT_EQ(whole.Result<std::string>(), "");

  // The effect is written along with its result, so the loaded result gets an effect object of its
  // own. That is why the kind is compared here and not the pointer.
  core::BinaryWriter writer;
  results[0]->SaveBinary(writer, nullptr);
  core::BinaryReader reader(writer.Bytes());
  GameEffectResult loaded;
  loaded.LoadBinary(reader, nullptr);
  ASSERT_NE(loaded.gameEffect, nullptr);
  EXPECT_EQ(loaded.gameEffect->Kind(), "StatGameEffect");
  EXPECT_EQ(loaded.targetId, hero->GetEntity()->Id());
  EXPECT_EQ(loaded.invokerId, hero->GetEntity()->Id());
  // The loaded effect formats the loaded result without help from the first one, and -2.5 is again
  // cut to -2.
  EXPECT_EQ(loaded.gameEffect->ResultText(loaded), Negative() + "-2</color>");
}

// Takes one modifier list per buff and applies the matching entries in list order. For 10: 10 x
// 0.5 = 5, still positive, then 5 x -1 = -5. For -10: -10 x 2 = -20, still negative, then -20 x 1
// = -20.
TEST_F(GameEffectTest, BuffModifiersScaleInOrderWithTheSignReadAnew) {
  auto modifier = [](float positive, float negative) {
    GameEffectModifier made;
    made.targetAlias = core::TypeAlias::Hero;
    made.targetComponentAlias = core::TypeAlias::HealthStat;
    made.positiveMultiplier = positive;
    made.negativeMultiplier = negative;
    return made;
  };
  const std::vector<GameEffectModifier> first{modifier(0.5f, 2)};
  const std::vector<GameEffectModifier> second{modifier(-1, 1)};
  // A factor of 10 makes it plain in the totals if a modifier for another stat were applied by
  // mistake.
  GameEffectModifier other = modifier(10, 10);
  other.targetComponentAlias = core::TypeAlias::HappinessStat;
  const std::vector<GameEffectModifier> unrelated{other};
  const std::vector<const std::vector<GameEffectModifier>*> buffs{&first, &unrelated, &second};
  EXPECT_FLOAT_EQ(GameEffectModifier::ModifyGameEffectValue(buffs, core::TypeAlias::Hero, core::TypeAlias::HealthStat, 10), -5);
  EXPECT_FLOAT_EQ(GameEffectModifier::ModifyGameEffectValue(buffs, core::TypeAlias::Hero, core::TypeAlias::HealthStat, -10), -20);
  // No modifier names Npc as its target, so the value comes back unchanged.
  EXPECT_FLOAT_EQ(GameEffectModifier::ModifyGameEffectValue(buffs, core::TypeAlias::Npc, core::TypeAlias::HealthStat, 10), 10);
}

}  // namespace
}  // namespace project::testing
