/*
 * Applies single game effects to a chosen target and checks what they change, which results they
 * return and which texts those results give. AimAt points the invoker's Target reference at an
 * entity, then Apply reads an effect from JSON, keeps it in the effect field and calculates it for
 * the invoker. Text checks through that field therefore speak of the last effect applied. The
 * manager's queue shows whether a death launched an event.
 */
#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/creatures/CharacterStatusComponent.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/creatures/HealthStat.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/social/SexOrientationComponent.h"
#include "game/life/traits/BodyTypeComponent.h"
#include "tests/game/events/gameevents/GameEventsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

// Effects aimed at the instance's target: a character, or an entity that is none.
class TraitAndLifeEffectsTest : public GameEventsWorld {
 protected:
  void SetUp() override {
    hero = Made<Hero>("Hero");
    anna = Made<Npc>("Friend");
    anna->SetName("Anna");
    invoker = game->CreateEntity("Stranger");
    AddBlueprint("Thing", json::array());
    AimAt(anna->GetEntity());
    // A death event about anyone, to see which deaths launch it.
    AddBlueprint("Funeral", json::array({{{"component", "TypeComponent"}, {"value", {{"alias", 10021}}}},
                                         {{"component", "GameEventSettings"}, {"value", {{"tags", 8}, {"probabilityWeight", 1}}}}}));
    // Funeral is the only event the manager holds, so a queue that is not free after a death means
    // that Funeral was launched.
    manager = MakeManager({"Funeral"});
  }
  // The reference is replaced, so one invoker can be aimed at several entities in turn within a
  // test.
  void AimAt(const core::EntityPtr& target) { core::EntityReferenceUtility::ReplaceRef(*invoker, target, core::TypeAlias::Target); }

  std::vector<std::shared_ptr<GameEffectResult>> Apply(json fields) {
    fields["targetAlias"] = 1015;
    effect = Record<GameEffect>(fields);
    // Stops with the offending JSON in the message when the fields give no effect, before the null
    // pointer would be used below.
    if (!effect) throw std::logic_error("no effect read from " + fields.dump());
    return effect->Calculate(invoker);
  }

  std::shared_ptr<Hero> hero;
  std::shared_ptr<Npc> anna;
  core::EntityPtr invoker;
  std::shared_ptr<GameEffect> effect;
};

TEST_F(TraitAndLifeEffectsTest, TraitsAreSetOnTheTargetAddingTheirComponent) {
  EXPECT_EQ(Apply({{"kind", "RaceGameEffect"}, {"raceId", "Cat"}}).size(), 1u);
  EXPECT_EQ(anna->GetEntity()->Get<RaceComponent>()->RaceId(), "Cat");
  EXPECT_EQ(effect->IconText(GameEffectResult()), core::Glyphs::Race);

  // Designer data gives the body type as a number: 3 must be read as Athletic.
  EXPECT_EQ(Apply({{"kind", "BodyTypeGameEffect"}, {"bodyType", 3}}).size(), 1u);
  EXPECT_EQ(anna->GetEntity()->Get<BodyTypeComponent>()->bodyTypeKind, BodyTypeKind::Athletic);

  // Gender comes first because a target without one gets no result, as the Thing case below shows.
  anna->GetEntity()->GetOrAdd<GenderComponent>()->gender = Gender::Female;
  EXPECT_EQ(Apply({{"kind", "SexOrientationGameEffect"}, {"sexOrientation", 1}}).size(), 1u);
  EXPECT_EQ(anna->GetSexOrientation(), SexOrientation::Hetero);
  // The orientation is set even when the missing gender stops the result.
  const auto thing = game->CreateEntity("Thing");
  AimAt(thing);
  EXPECT_TRUE(Apply({{"kind", "SexOrientationGameEffect"}, {"sexOrientation", 3}}).empty());
  EXPECT_EQ(thing->Get<SexOrientationComponent>()->sexOrientation, SexOrientation::Bisexual);
  EXPECT_TRUE(Logged("Something went wrong"));
}

TEST_F(TraitAndLifeEffectsTest, SexWithRecordsThePartnerAndNamesOnlyACreature) {
  auto results = Apply({{"kind", "SexWithGameEffect"}});
  ASSERT_EQ(results.size(), 1u);
  // The partner is recorded on the hero, although the effect was calculated for the invoker, which
  // is a separate Stranger entity.
  EXPECT_TRUE(hero->HasSexWith(*anna->GetEntity()));
  EXPECT_EQ(effect->ResultText(*results[0]), anna->FullName());
  EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::Sex);
  AimAt(game->CreateEntity("Thing"));
  EXPECT_TRUE(Apply({{"kind", "SexWithGameEffect"}}).empty());
}

TEST_F(TraitAndLifeEffectsTest, MissingAndDestroyedCharactersDieWithoutTheirDeathEvent) {
  const auto bob = Made<Npc>("Stranger");
  struct Case {
    std::shared_ptr<Npc> character;
    json effect;
  };
  // Each effect gets its own character, so neither check can pass merely because the other effect
  // has already killed its target.
  for (const Case& c : {Case{anna, {{"kind", "MissingGameEffect"}}}, Case{bob, {{"kind", "DestroyGameEffect"}}}}) {
    // This component holds isLaunchOnDieEvent, the flag that decides whether a death launches an
    // event.
    c.character->GetEntity()->GetOrAdd<CharacterStatusComponent>();
    AimAt(c.character->GetEntity());
    const auto results = Apply(c.effect);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(c.character->Status(), CharacterStatus::Dead) << c.effect.dump();
    EXPECT_TRUE(c.character->GetHealthStat()->IsDead());
    EXPECT_TRUE(manager->IsFreeQueue()) << "no death event for " << c.effect.dump();
  }
  // An effect that was read but not calculated, given a blank result, has nobody to name.
  EXPECT_EQ(Record<GameEffect>({{"kind", "MissingGameEffect"}})->VerbalText(GameEffectResult()), "");
  // Anna and Bob are already dead here, yet both effects still return a result that can be turned
  // into text.
  AimAt(anna->GetEntity());
  auto results = Apply({{"kind", "MissingGameEffect"}});
  EXPECT_EQ(effect->VerbalText(*results[0]), anna->FullName());
  AimAt(bob->GetEntity());
  results = Apply({{"kind", "DestroyGameEffect"}});
  EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::Death);

  // An entity that is no creature: logged, and a card with nothing on it.
  AimAt(game->CreateEntity("Thing"));
  results = Apply({{"kind", "DestroyGameEffect"}});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(effect->IconText(*results[0]), "");
  EXPECT_EQ(effect->VerbalText(*results[0]), "");
  // Searching from the back with position 0 is a test for a prefix, so the rest of the message may
  // vary.
  EXPECT_EQ(log.Errors().back().rfind("Not implemented for ", 0), 0u) << log.Errors().back();

  // An ordinary death does launch it.
  const auto carl = Made<Npc>("Friend");
  carl->Kill();
  // Without this counterexample, the free queue checked in the loop could also come from an event
  // that no death is able to launch.
  EXPECT_FALSE(manager->IsFreeQueue());
}

}  // namespace
}  // namespace project::testing
