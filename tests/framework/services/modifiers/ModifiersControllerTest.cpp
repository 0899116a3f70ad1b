/*
 * Exercises ModifiersController from adding a modifier to saving and loading it. A modifier is
 * recorded for one stat of the hero, and any change to that set or to the stat's base rebuilds the
 * current value from the base, applying the modifiers in the order of their rules. The tests check
 * the value, the number of change messages, the references between hero and modifier, and whether
 * the modifier's entity is still in the game. Timer modifiers take the same route but act on a
 * named timer's speed.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/expirations/ExpirationController.h"
#include "framework/services/time/TimersComponent.h"
#include "tests/framework/services/modifiers/ModifierWorld.h"
#include "tests/framework/services/stats/StatTestTypes.h"
#include "platform/core/LogCapture.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

using Rule = ModificationRule;

class ModifiersControllerTest : public ModifierWorld {
 public:
  // The parameter has the stat's own value type, so 10 becomes a float for HappinessStat and stays
  // an int for AgeStat. T cannot be deduced from it and must be written out.
  template <class T>
  std::shared_ptr<T> Stat(decltype(T().Base()) base) {
    // A stat the hero already has is reused, so a second call only changes its base and thereby
    // triggers a rebuild.
    auto stat = hero->GetOrAddCreated<T>();
    stat->SetBase(base);
    return stat;
  }
  template <class T>
  void CountChanges() {
    // Subscribes on the present hero, and all stat types share the one counter. Call it after the
    // setup whose messages should not count, and again if the hero is replaced.
    EcsReactiveExtensions::OnChanged<T>(*hero).Subscribe([this](const Changed<T>&) { ++changes; });
  }
  bool Exists(const std::shared_ptr<StatModifier>& modifier) const {
    // Looks the entity up in the game by guid, because the test's own pointer keeps the modifier
    // object alive even after its entity has left the game.
    return game->GetEntityById(modifier->GetEntity()->Guid()) != nullptr;
  }

  // Saves the game and loads it back as the load flow does: every entity's stats are attached, the
  // modifiers are initialized (loaded path), and the hero's recorded modifiers controller is recreated
  // and loaded. Answers that controller; hero is the loaded hero afterwards.
  std::shared_ptr<ModifiersController> SaveAndLoad() {
    // The guid is taken before the game is replaced; it is the one link between the old hero and
    // the loaded one.
    const int heroGuid = hero->Guid();
    // From here on game is the loaded copy. Pointers a test took earlier still refer to entities
    // of the old one.
    game = testsupport::ReadRecord<Dimension>(testsupport::RecordBytes(*game));
    hero = game->GetEntityById(heroGuid);
    // Stats come first, then the modifiers, then the controller that joins them, so the controller
    // finds both sides ready when it loads.
    for (const EntityPtr& entity : game->GetAllEntities())
      entity->ForEachComponent([&](const ComponentPtr& component) {
        if (auto* receiver = dynamic_cast<IOnAfterLoadedCallbackReceiver*>(component.get())) receiver->OnAfterLoaded(*entity);
      });
    for (const EntityPtr& entity : game->GetEntitiesByType(TypeAlias::StatModifier)) EntityBindingsUtility::MainController(*entity)->Initialize();
    auto controller = EntityBindingsUtility::CreateController<ModifiersController>(*hero);
    controller->Initialize();
    controller->OnAfterLoaded();
    return controller;
  }

  int changes = 0;
};

// Float stat, base 10: a constant 5, then a doubling. The doubling goes first (rule order).
TEST_F(ModifiersControllerTest, FloatStatModifiersApplyByRuleOnEveryRebuild) {
  auto stat = Stat<HappinessStat>(10);
  Add(TypeAlias::HappinessStat, Rule::AddOrSubtractConstant, 5);
  Add(TypeAlias::HappinessStat, Rule::Multiply, 2);
  // 10 × 2 + 5 = 25; in the order of adding it would be (10 + 5) × 2 = 30.
  EXPECT_EQ(stat->Current(), 25.0f);
  // The same order after a base change (the old order of addition would have given (20 + 5) × 2 = 50).
  stat->SetBase(20);
  // 20 × 2 + 5 = 45. The rebuild starts from the new base and not from the previous current value.
  EXPECT_EQ(stat->Current(), 45.0f);
}

TEST_F(ModifiersControllerTest, IntShareOfTheBaseKeepsWhatTheMultiplierDid) {
  auto stat = Stat<AgeStat>(10);
  Add(TypeAlias::AgeStat, Rule::Multiply, 1.5f);
  Add(TypeAlias::AgeStat, Rule::AddOrSubtractFromBase, 0.5f);
  // 10 × 1.5 = 15, and half of the base adds 5. Had the share been added to the base instead, the
  // multiplier would be lost and the result would be 15.
  EXPECT_EQ(stat->Current(), 20);

  // The float stat goes through the same steps, to show that both number types follow one rule.
  auto happiness = Stat<HappinessStat>(10);
  Add(TypeAlias::HappinessStat, Rule::Multiply, 1.5f);
  Add(TypeAlias::HappinessStat, Rule::AddOrSubtractFromBase, 0.5f);
  EXPECT_EQ(happiness->Current(), 20.0f);
}

// Every order of adding, and every order of removing, gives the same values.
TEST_F(ModifiersControllerTest, ModifiersAddedAndRemovedInAnyOrderGiveOneAnswer) {
  struct Spec {
    Rule rule;
    float amount;
  };
  // Two entries share a rule, so the permutations also cover ties in the rule order. Their sum is
  // the same either way round.
  const std::array<Spec, 4> specs{{{Rule::SetToValue, 3}, {Rule::AddOrSubtractConstant, 5}, {Rule::Multiply, 2}, {Rule::AddOrSubtractConstant, -1}}};
  // Must start sorted: next_permutation stops after the last ordering, so from this start the loop
  // visits all 24.
  std::array<int, 4> order{0, 1, 2, 3};
  do {
    // A new hero for each ordering, so nothing recorded in the previous round can affect this one.
    hero = AddedEntity(TypeAlias::Hero);
    auto stat = Stat<HappinessStat>(10);
    // Indexed by the position in specs and not by the order of adding, so added[0] is the value to
    // set in every round.
    std::vector<std::shared_ptr<StatModifier>> added(4);
    for (const int i : order) added[static_cast<std::size_t>(i)] = Add(TypeAlias::HappinessStat, specs[static_cast<std::size_t>(i)].rule, specs[static_cast<std::size_t>(i)].amount);
    // The value to set is applied last and overrides the others, even when it was added first.
    EXPECT_EQ(stat->Current(), 3.0f);
    // The value to set leaves: 10 × 2 + 5 − 1, whatever the order.
    Modifiers()->RemoveModifier(*added[0]);
    EXPECT_EQ(stat->Current(), 24.0f);
    stat->SetBase(11);
    // 11 × 2 + 5 - 1 = 26, so the three remaining modifiers are still in force after the removal.
    EXPECT_EQ(stat->Current(), 26.0f);
    // Remove the rest in the order of this permutation.
    for (const int i : order)
      if (i != 0) Modifiers()->RemoveModifier(*added[static_cast<std::size_t>(i)]);
    EXPECT_EQ(stat->Current(), 11.0f);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ModifiersControllerTest, EachRebuildAnnouncesOnce) {
  auto stat = Stat<AgeStat>(10);
  // Subscribed after the base was set, so the count starts with the first modifier.
  CountChanges<AgeStat>();
  auto doubling = Add(TypeAlias::AgeStat, Rule::Multiply, 2);
  EXPECT_EQ(changes, 1);
  stat->SetBase(11);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(stat->Current(), 22);
  Modifiers()->RemoveModifier(*doubling);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(stat->Current(), 11);
  // The modifier is already gone, so this call must neither rebuild nor announce.
  Modifiers()->RemoveModifier(*doubling);
  EXPECT_EQ(changes, 3) << "a modifier no longer recorded is left alone";
}

TEST_F(ModifiersControllerTest, AddingARecordedModifierAgainAppliesItOnce) {
  auto stat = Stat<AgeStat>(10);
  auto doubling = Add(TypeAlias::AgeStat, Rule::Multiply, 2);
  // The second add must not record it twice: the value stays 10 × 2 = 20 and does not become 40.
  Modifiers()->AddModifier(doubling);
  EXPECT_EQ(stat->Current(), 20);
  EXPECT_EQ(Modifiers()->AllModifiers().Count(), 1u);
}

TEST_F(ModifiersControllerTest, AnAddedModifierIsTargetedInitializedAndStarted) {
  Stat<AgeStat>(10);
  auto modifier = Add(TypeAlias::AgeStat, Rule::Multiply, 2);
  EXPECT_EQ(modifier->ExpiringMessageTarget(), hero);
  // The modifier's entity refers back to its target under the Stat alias; the hero's list of
  // modifiers, checked below, is the other direction.
  EXPECT_EQ(EntityReferenceUtility::GetRef(*modifier->GetEntity(), TypeAlias::Stat), hero);
  EXPECT_EQ(modifier->GetModifiersController(), Modifiers());
  EXPECT_TRUE(modifier->IsActive()) << "the expiry starts on apply";
  EXPECT_EQ(modifier->TimeTillExpired(), TimeSpan::MaxValue()) << "no expiry timer: never";
  // The number of the rule is the sort key, so the order of the enum's values decides the order of
  // application.
  EXPECT_EQ(modifier->OrderKey(), static_cast<int>(Rule::Multiply));
  EXPECT_EQ(modifier->ModifierId(), NumericalBlueprint(TypeAlias::AgeStat, Rule::Multiply, 2));
  EXPECT_TRUE(Modifiers()->HasModifier(modifier->ModifierId()));
  EXPECT_EQ(Modifiers()->GetStatModifier(TypeAlias::AgeStat, modifier->ModifierId()), modifier);
  // The lookup needs both stat and id to match: the right id under another stat finds nothing.
  EXPECT_EQ(Modifiers()->GetStatModifier(TypeAlias::MoneyStat, modifier->ModifierId()), nullptr);
  EXPECT_TRUE(EntityReferenceUtility::GetMultiRefs(*hero, TypeAlias::StatModifier)->Contains(modifier->GetEntity()->Id()));

  // Cancelling stops the expiry without removing the modifier, so it can be started again by hand.
  modifier->CancelExpiration();
  EXPECT_FALSE(modifier->IsActive());
  modifier->StartExpirationManually();
  EXPECT_TRUE(modifier->IsActive());
}

TEST_F(ModifiersControllerTest, AModifierOfAStatTheTargetLacksIsKeptButRebuildsNothing) {
  auto modifier = Add(TypeAlias::MoneyStat, Rule::Multiply, 2);
  // A fatal check, because the next line dereferences the result.
  ASSERT_NE(Modifiers()->TryGetModifiers(TypeAlias::MoneyStat), nullptr);
  EXPECT_EQ(Modifiers()->TryGetModifiers(TypeAlias::MoneyStat)->size(), 1u);
  // Adding a modifier must not create the stat it names.
  EXPECT_EQ(hero->Get<MoneyStat>(), nullptr);
}

// A blueprint without its logic controller is refused before it is recorded: neither the add nor any
// later rebuild of the stat raises, and the refusal names the blueprint.
TEST_F(ModifiersControllerTest, AModifierWithoutItsLogicIsRefusedAndNamed) {
  platform::LogCapture log;
  // With the stat present the add itself could raise; without it the trouble would surface only
  // when the stat arrives. Both cases have to end the same way.
  for (const bool statExists : {true, false}) {
    SCOPED_TRACE(statExists ? "stat present" : "stat added later");
    hero = AddedEntity(TypeAlias::Hero);
    if (statExists) Stat<AgeStat>(10);
    // Drops whatever the setup of this round wrote, so that the single error expected below comes
    // from the add.
    log.Clear();
    const auto refused = Modifier(LogiclessBlueprint(TypeAlias::AgeStat));
    ASSERT_NO_THROW(Modifiers()->AddModifier(refused));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(LogiclessBlueprint(TypeAlias::AgeStat)), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(Modifiers()->AllModifiers().Count(), 0u);
    EXPECT_EQ(Modifiers()->TryGetModifiers(TypeAlias::AgeStat), nullptr);
    EXPECT_FALSE(EntityReferenceUtility::GetMultiRefs(*hero, TypeAlias::StatModifier)->Contains(refused->GetEntity()->Id()));
    EXPECT_FALSE(Exists(refused)) << "the refused modifier does not stay in the game";
    // Sets a new base on the existing stat or adds the stat, depending on the round. The value
    // must be 12 and not the 24 a doubling would give.
    auto stat = Stat<AgeStat>(12);
    EXPECT_EQ(stat->Current(), 12);
  }
}

TEST_F(ModifiersControllerTest, BoolStatTargetFollowsItsBase) {
  auto flag = Stat<FlagStat>(true);
  // A numerical modifier that sets 0 has no effect on a bool: the flag still shows its base, true.
  Add(TypeAlias::Unsorted, Rule::SetToValue, 0);
  EXPECT_TRUE(flag->Current());
}

TEST_F(ModifiersControllerTest, AnExpiredModifierLeavesAndItsEntityIsDestroyed) {
  auto stat = Stat<AgeStat>(10);
  auto doubling = Add(TypeAlias::AgeStat, Rule::Multiply, 2);
  Add(TypeAlias::AgeStat, Rule::AddOrSubtractConstant, 1);
  CountChanges<AgeStat>();
  // Expiry takes the same way out as a removal: the stat is rebuilt once without the doubling, 10
  // + 1 = 11, and the entity leaves the game.
  doubling->OnExpired();
  EXPECT_EQ(stat->Current(), 11);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Exists(doubling));
  EXPECT_EQ(Modifiers()->AllModifiers().Count(), 1u);
}

TEST_F(ModifiersControllerTest, CancellingAStatsModifiersDestroysThemAndReturnsTheStatToItsBase) {
  auto stat = Stat<AgeStat>(10);
  auto money = Stat<MoneyStat>(100);
  auto first = Add(TypeAlias::AgeStat, Rule::Multiply, 2);
  auto second = Add(TypeAlias::AgeStat, Rule::AddOrSubtractConstant, 3);
  auto kept = Add(TypeAlias::MoneyStat, Rule::Multiply, 2);

  CountChanges<MoneyStat>();
  // No modifier was added under this alias, so the call has nothing to cancel and must not touch
  // the money stat either.
  Modifiers()->CancelAllModifiersForStat(TypeAlias::Unsorted);
  EXPECT_EQ(changes, 0) << "a stat without modifiers announces nothing";

  // Money changes are still being counted too, so the single change below also proves that the
  // other stat stayed quiet.
  CountChanges<AgeStat>();
  Modifiers()->CancelAllModifiersForStat(TypeAlias::AgeStat);
  EXPECT_EQ(stat->Current(), 10);
  // Two modifiers go but one message is sent: the stat is rebuilt once for the whole set.
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Exists(first));
  EXPECT_FALSE(Exists(second));
  // With its last modifier gone the stat has no entry at all, so callers get null here and not an
  // empty set.
  EXPECT_EQ(Modifiers()->TryGetModifiers(TypeAlias::AgeStat), nullptr);
  EXPECT_EQ(money->Current(), 200);
  EXPECT_EQ(Modifiers()->AllModifiers().Count(), 1u);
}

TEST_F(ModifiersControllerTest, DisablingTheTargetsControllersEndsEveryModifier) {
  auto stat = Stat<AgeStat>(10);
  auto money = Stat<MoneyStat>(100);
  auto first = Add(TypeAlias::AgeStat, Rule::Multiply, 2);
  auto second = Add(TypeAlias::MoneyStat, Rule::Multiply, 3);
  Modifiers()->Disable();
  EXPECT_EQ(stat->Current(), 10);
  EXPECT_EQ(money->Current(), 100);
  EXPECT_FALSE(Exists(first));
  EXPECT_FALSE(Exists(second));
  EXPECT_EQ(Modifiers()->AllModifiers().Count(), 0u);
  // The hero's saved references must be emptied as well, or a later load would look for modifiers
  // that no longer exist.
  EXPECT_TRUE(EntityReferenceUtility::GetMultiRefs(*hero, TypeAlias::StatModifier)->Empty());
}

TEST_F(ModifiersControllerTest, AllModifiersAnnouncesAdditionsAndRemovals) {
  Stat<AgeStat>(10);
  int added = 0;
  int removed = 0;
  Modifiers()->AllModifiers().ObserveAdd().Subscribe([&](const auto&) { ++added; });
  Modifiers()->AllModifiers().ObserveRemove().Subscribe([&](const auto&) { ++removed; });
  auto modifier = Add(TypeAlias::AgeStat, Rule::Multiply, 2);
  // Disabling the modifier itself also takes it out of the controller's list, without a call to
  // RemoveModifier.
  modifier->Disable();
  EXPECT_EQ(added, 1);
  EXPECT_EQ(removed, 1);
}

TEST_F(ModifiersControllerTest, SaveAndLoadKeepTheCurrentValuesAndTheModifiersInTheirOrder) {
  auto stat = Stat<AgeStat>(10);
  auto happiness = Stat<HappinessStat>(4);
  // Added before the doubling on purpose, so that the order of adding differs from the order of
  // application.
  const auto constant = Add(TypeAlias::AgeStat, Rule::AddOrSubtractConstant, 5);
  const auto doubling = Add(TypeAlias::AgeStat, Rule::Multiply, 2);
  const auto halving = Add(TypeAlias::HappinessStat, Rule::Multiply, 0.5f);
  ASSERT_EQ(stat->Current(), 25);
  const std::vector<std::string> ids{constant->ModifierId(), doubling->ModifierId(), halving->ModifierId()};

  const auto controller = SaveAndLoad();
  // SaveAndLoad has replaced hero, while stat and happiness above still belong to the game before
  // the save.
  const EntityPtr loadedHero = hero;
  ASSERT_NE(loadedHero, nullptr);
  const auto loadedAge = loadedHero->Get<AgeStat>();
  EXPECT_EQ(loadedAge->Current(), 25);
  EXPECT_EQ(loadedHero->Get<HappinessStat>()->Current(), 2.0f);
  ASSERT_EQ(controller->AllModifiers().Count(), 3u);
  // AllModifiers keeps the order of adding across the load: the constant comes first although the
  // doubling is applied before it.
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(controller->AllModifiers()[i]->ModifierId(), ids[i]);
  EXPECT_TRUE(controller->AllModifiers()[0]->IsActive()) << "the expiry state is saved";

  // A rebuild after the load gives what the same rebuild gave before.
  loadedAge->SetBase(11);
  // 11 × 2 + 5 = 27, so the loaded modifiers are joined to the loaded stat and are not merely
  // listed.
  EXPECT_EQ(loadedAge->Current(), 27);
}

// A saved set may name an entity that is no modifier (a damaged or edited save): the load goes on
// without it and says so, and the real modifiers still rebuild the stat.
TEST_F(ModifiersControllerTest, ALoadedEntryThatIsNoModifierIsLoggedAndSkipped) {
  auto stat = Stat<AgeStat>(10);
  Add(TypeAlias::AgeStat, Rule::Multiply, 2);
  const EntityPtr stranger = AddedEntity(TypeAlias::SessionController);
  // Writes into the reference set directly, since AddModifier accepts only modifiers and could not
  // produce this state.
  EntityReferenceUtility::GetMultiRefs(*hero, TypeAlias::StatModifier)->Add(stranger->Id());
  // Created after the setup, so the one error expected below is the one written by the load.
  platform::LogCapture log;

  const auto controller = SaveAndLoad();
  ASSERT_EQ(controller->AllModifiers().Count(), 1u);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("recorded as a modifier is none"), std::string::npos) << log.Errors()[0];
  hero->Get<AgeStat>()->SetBase(11);
  // 11 × 2 = 22: the doubling next to the skipped entry still works.
  EXPECT_EQ(hero->Get<AgeStat>()->Current(), 22);
}

TEST_F(ModifiersControllerTest, TimerModifiersChangeTheSpeedOfTheNamedTimerOnly) {
  auto timers = hero->GetOrAddCreated<TimersComponent>();
  auto named = std::make_shared<Timer>("Growth", now, now.AddTicks(10 * DateTime::TicksPerSecond), TimerAlarm{}, true, nullptr);
  auto other = std::make_shared<Timer>("Other", now, now.AddTicks(10 * DateTime::TicksPerSecond), TimerAlarm{}, true, nullptr);
  timers->Add(named);
  timers->Add(other);

  auto faster = Modifier(TimerBlueprint("Growth", Rule::Multiply, 2));
  Modifiers()->AddModifier(faster);
  EXPECT_EQ(named->Current(), 2.0f);
  EXPECT_EQ(other->Current(), 1.0f);
  // At double speed the ten seconds shrink to five, counted from now, so the alarm time is moved
  // along with the speed.
  EXPECT_EQ(named->AlarmTime(), now.AddTicks(5 * DateTime::TicksPerSecond));

  // No timer has this name. Setting the speed to 0 would show at once if the modifier reached some
  // other timer.
  auto missing = Modifier(TimerBlueprint("Nothing", Rule::SetToValue, 0));
  Modifiers()->AddModifier(missing);
  EXPECT_EQ(named->Current(), 2.0f);
  EXPECT_EQ(other->Current(), 1.0f);

  // A timer added later is reached by the modifiers already there.
  auto late = std::make_shared<Timer>("Growth", now, now.AddTicks(10 * DateTime::TicksPerSecond), TimerAlarm{}, true, nullptr);
  timers->Add(late);
  // The speed also stays at 2 and does not compound to 4 when the set of timers changes.
  EXPECT_EQ(named->Current(), 2.0f) << "the first timer of the name is the one changed";

  faster->Disable();
  EXPECT_EQ(named->Current(), 1.0f);
  // The clock has not moved during the test, so the original speed brings back exactly the
  // original alarm time.
  EXPECT_EQ(named->AlarmTime(), now.AddTicks(10 * DateTime::TicksPerSecond));
}

TEST_F(ModifiersControllerTest, ATimerModifierOnAnyOtherStatIsAProgrammingError) {
  Stat<AgeStat>(1);
  auto wrong = Modifier(TimerBlueprint("Growth", Rule::Multiply, 2));
  // Redirects the modifier to the age stat before it is added, while its settings still expect
  // timers.
  wrong->GetEntity()->Get<StatIdComponent>()->statId = TypeAlias::AgeStat;
  // Unlike a blueprint that lacks its logic, which is logged and refused, this mismatch is raised
  // to the caller.
  EXPECT_THROW(Modifiers()->AddModifier(wrong), platform::InvalidCastException);
}

}  // namespace
}  // namespace core::testing
