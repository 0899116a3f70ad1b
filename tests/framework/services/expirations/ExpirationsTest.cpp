/*
 * Follows stat modifiers through their expiry: countdown, manual start, time of day, cancelling,
 * the early alarm, saving and loading. Each modifier is built from a blueprint, added to the hero
 * and then aged by ticking, while the tests watch three things: whether its entity still exists,
 * the hero's age and the logged signals. Further tests fix the byte layout of the settings, the
 * checks made by the timer callback, and what happens when a signal asks for an unsupported
 * reaction.
 */
#include <memory>

#include <gtest/gtest.h>

#include "framework/entities/core/EntityArgs.h"
#include "framework/services/expirations/ExpirationController.h"
#include "framework/services/expirations/ExpirationSettings.h"
#include "framework/services/time/TimersComponent.h"
#include "tests/framework/services/expirations/ExpirationWorld.h"
#include "tests/framework/services/stats/StatTestTypes.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

using Starts = ExpirationStarts;
using Conditions = ExpirationConditions;
using Texts = std::vector<std::string>;

class ExpirationsTest : public ExpirationWorld {
 public:
  void SetUp() override {
    ExpirationWorld::SetUp();
    age = hero->GetOrAddCreated<AgeStat>();
    // The base for all expectations below: 20 means a doubling modifier is applied, 10 means it is
    // gone.
    age->SetBase(10);
  }
  // Registers the blueprint, creates the modifier from it and adds it to the hero, so the Start
  // signal is already logged on return.
  std::shared_ptr<StatModifier> AddExpiring(const std::string& name, std::shared_ptr<ComponentBuilder> expiry) {
    auto modifier = Modifier(ExpiringBlueprint(name, std::move(expiry)));
    Modifiers()->AddModifier(modifier);
    return modifier;
  }
  // Asks the dimension by id. The test's own pointer keeps the modifier object alive after its
  // removal and so proves nothing.
  bool Exists(const std::shared_ptr<StatModifier>& modifier) const {
    return game->GetEntityById(modifier->GetEntity()->Guid()) != nullptr;
  }

  std::shared_ptr<AgeStat> age;
};

TEST_F(ExpirationsTest, WithoutSettingsTheModifierLastsAndOnlyStarts) {
  const auto modifier = AddExpiring("Lasting", nullptr);
  EXPECT_TRUE(modifier->IsActive());
  // The maximum span stands for "no end is scheduled".
  EXPECT_EQ(modifier->TimeTillExpired(), TimeSpan::MaxValue());
  EXPECT_EQ(Signals(), (Texts{"Start/Start"}));
  timeSystem->RunTime();
  Tick(1000);
  EXPECT_TRUE(Exists(modifier));
  EXPECT_EQ(age->Current(), 20);
}

TEST_F(ExpirationsTest, ACountdownEndsTheModifierAfterItsGameTimeOnly) {
  const auto modifier = AddExpiring("Countdown", Expiry(Starts::OnApply, Conditions::Countdown, 5));
  // Checked with ASSERT because the next line dereferences the component.
  ASSERT_NE(modifier->GetEntity()->Get<TimersComponent>(), nullptr);
  EXPECT_NE(modifier->GetEntity()->Get<TimersComponent>()->Find("ExpirationTimer"), nullptr);
  EXPECT_EQ(modifier->TimeTillExpired(), TimeSpan::FromSeconds(5));

  // Game time starts paused: nothing ages.
  Tick(10, 3);
  EXPECT_TRUE(Exists(modifier));
  EXPECT_EQ(age->Current(), 20);

  timeSystem->RunTime();
  // Four of the five seconds pass, leaving one. The paused 10 s below take nothing from it, so a
  // single further second ends the modifier.
  Tick(1, 4);
  EXPECT_TRUE(Exists(modifier));
  EXPECT_EQ(modifier->TimeTillExpired(), TimeSpan::FromSeconds(1));
  timeSystem->PauseTime();
  Tick(10);
  EXPECT_TRUE(Exists(modifier));
  timeSystem->RunTime();
  Tick(1);
  EXPECT_FALSE(Exists(modifier));
  // Removing the modifier also takes its doubling back.
  EXPECT_EQ(age->Current(), 10);
  EXPECT_EQ(Signals(), (Texts{"Start/Start", "Finish/Start"}));
  EXPECT_EQ(timeSystem->UpdatablesCount(false), 0u) << "nothing is fed after the end";
}

TEST_F(ExpirationsTest, AManualStartWaitsForItsCall) {
  const auto modifier = AddExpiring("Manual", Expiry(Starts::Manually, Conditions::Countdown, 2));
  EXPECT_TRUE(modifier->IsActive());
  EXPECT_EQ(modifier->TimeTillExpired(), TimeSpan::MaxValue()) << "applying does not schedule a manual expiry";
  timeSystem->RunTime();
  Tick(5);
  EXPECT_TRUE(Exists(modifier));
  // The 2 s count from this call; the 5 s that ran before it are not charged.
  modifier->StartExpirationManually();
  Tick(1);
  EXPECT_TRUE(Exists(modifier));
  Tick(1);
  EXPECT_FALSE(Exists(modifier));
}

TEST_F(ExpirationsTest, AnExpiryAtATimeOfDayEndsWhenTheClockGetsThere) {
  // Now is 12:00; the next 12:01 is a minute away, the next 11:59 almost a day.
  const auto soon = AddExpiring("Soon", Expiry(Starts::OnApply, Conditions::AtTime, 0, std::make_shared<TimeInfo>(12, 1)));
  // 11:59 has already passed today, so the end falls on tomorrow: 86400 - 60 = 86340 s away.
  const auto late = AddExpiring("Late", Expiry(Starts::OnApply, Conditions::AtTime, 0, std::make_shared<TimeInfo>(11, 59)));
  EXPECT_EQ(soon->TimeTillExpired(), TimeSpan::FromSeconds(60));
  EXPECT_EQ(late->TimeTillExpired(), TimeSpan::FromSeconds(24 * 3600 - 60));
  timeSystem->RunTime();
  // Two frames of 30 s bring the clock to exactly 12:01, and reaching the time is enough to end
  // it.
  Tick(30, 2);
  EXPECT_FALSE(Exists(soon));
  EXPECT_TRUE(Exists(late));
}

TEST_F(ExpirationsTest, CancellingClearsTheExpiryWithAChangedSignal) {
  const auto modifier = AddExpiring("Cancelled", Expiry(Starts::OnApply, Conditions::Countdown, 2));
  // Cancelling removes the end and not the modifier: it reports itself inactive, yet its entity
  // stays and the age remains 20 however long time runs.
  modifier->CancelExpiration();
  EXPECT_FALSE(modifier->IsActive());
  EXPECT_EQ(modifier->TimeTillExpired(), TimeSpan::MaxValue());
  EXPECT_EQ(Signals(), (Texts{"Start/Start", "Changed/Start"}));
  timeSystem->RunTime();
  Tick(5);
  EXPECT_TRUE(Exists(modifier));
  EXPECT_EQ(age->Current(), 20);
}

TEST_F(ExpirationsTest, TheApproachingEndIsAnnouncedOnce) {
  auto expiry = Expiry(Starts::OnApply, Conditions::Countdown, 5);
  // Expiry returns the base type but always creates this builder, so the cast holds. The raw
  // pointer borrows from expiry, which stays alive because AddExpiring receives a copy of it.
  auto* settings = static_cast<ExpirationSettingsBuilder*>(expiry.get());
  settings->component->expirationAlarm = true;
  settings->component->alarmBefore = 2;
  const auto modifier = AddExpiring("Announced", expiry);
  timeSystem->RunTime();
  // After 2 of 5 s there are 3 left, more than the 2 s of warning, so nothing is announced yet.
  Tick(1, 2);
  EXPECT_EQ(Signals(), (Texts{"Start/Start"}));
  // These frames leave 2 s and then 1 s. They are checked together: the warning has to come within
  // them, and a second one would show as an extra entry.
  Tick(1);
  Tick(1);
  EXPECT_EQ(Signals(), (Texts{"Start/Start", "Changed/Update"}));
  Tick(1);
  EXPECT_EQ(Signals(), (Texts{"Start/Start", "Changed/Update", "Finish/Start"}));
}

TEST_F(ExpirationsTest, SettingsBytesWithAndWithoutATimeOfDay) {
  ExpirationSettings settings;
  settings.expirationStarts = Starts::Manually;
  settings.expirationConditions = Conditions::Countdown;
  settings.baseCountdown = 2;
  settings.currentCountdown = 1;
  settings.alarmBefore = 3;
  // Fixes the order and width of the stored fields. Changing either would make settings written
  // earlier unreadable, so a failure here is a format change.
  const testsupport::Bytes withoutTime{0xAC, 0x13,                    // ExpirationSettings 5036
                                       0x01, 0x00, 0x00, 0x00,        // Manually
                                       0x02, 0x00, 0x00, 0x00,        // Countdown
                                       0x00,                          // no time of day
                                       0x00, 0x00, 0x00, 0x40,        // base 2
                                       0x00, 0x00, 0x80, 0x3F,        // current 1
                                       0x00,                          // no alarm
                                       0x03, 0x00, 0x00, 0x00};       // 3 s before
  EXPECT_EQ(testsupport::RecordBytes(settings), withoutTime);

  settings.timeInfo = std::make_shared<TimeInfo>(9, 5);
  const testsupport::Bytes written = testsupport::RecordBytes(settings);
  const testsupport::Bytes time{0x01, 0xF5, 0x03, 0x09, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};  // present, TimeInfo 1013, 9, 5
  // The record id and the two enums take 2 + 4 + 4 = 10 bytes, so the time starts at offset 10. It
  // fills 1 + 2 + 4 + 4 = 11 bytes: presence mark, id, hour and minutes.
  EXPECT_EQ(testsupport::Bytes(written.begin() + 10, written.begin() + 21), time);
  const auto read = testsupport::ReadRecord<ExpirationSettings>(written);
  ASSERT_NE(read->timeInfo, nullptr);
  EXPECT_EQ(read->timeInfo->minutes, 5);
  EXPECT_EQ(read->currentCountdown, 1.0f);
}

TEST_F(ExpirationsTest, ASavedExpiryGoesOnAfterALoad) {
  const auto modifier = AddExpiring("Saved", Expiry(Starts::OnApply, Conditions::Countdown, 4));
  timeSystem->RunTime();
  Tick(1, 3);
  // Ids are kept because entity pointers from before the load still refer to the old dimension.
  const int guid = modifier->GetEntity()->Guid();
  const int heroGuid = hero->Guid();

  // The old game ends; its controllers go with its bindings.
  auto loaded = testsupport::ReadRecord<Dimension>(testsupport::RecordBytes(*game));
  // The fixture's dimension is swapped for the one read back, and all lookups below go to it.
  game = loaded;
  const EntityPtr loadedModifier = game->GetEntityById(guid);
  for (const EntityPtr& entity : game->GetAllEntities())
    entity->ForEachComponent([&](const ComponentPtr& component) {
      // Components without the callback are skipped. This pass runs over all entities before any
      // controller is created on them.
      if (auto* receiver = dynamic_cast<IOnAfterLoadedCallbackReceiver*>(component.get())) receiver->OnAfterLoaded(*entity);
    });
  // The modifier's own controller is initialised before the hero's modifiers controller is told
  // about the load.
  EntityBindingsUtility::MainController(*loadedModifier)->Initialize();
  auto controller = EntityBindingsUtility::CreateController<ModifiersController>(*game->GetEntityById(heroGuid));
  controller->Initialize();
  controller->OnAfterLoaded();
  const auto expiration = loadedModifier->GetExisting<ExpirationController>();
  ASSERT_NE(expiration, nullptr);
  EXPECT_TRUE(expiration->IsActive());
  // Three of the four seconds had passed before saving, and the remaining one survives the round
  // trip.
  EXPECT_EQ(expiration->TimeTillExpired(), TimeSpan::FromSeconds(1));
  // The time system was not reloaded and is still running, so no new RunTime is needed.
  Tick(1);
  EXPECT_EQ(game->GetEntityById(guid), nullptr);
  EXPECT_EQ(game->GetEntityById(heroGuid)->Get<AgeStat>()->Current(), 10);
}

TEST_F(ExpirationsTest, TheAlarmNeedsEntityArgsAndAnExpiringMainController) {
  Timer timer(Blank);
  // Arguments of another type are rejected with an exception, while an entity whose main
  // controller does not expire is tolerated.
  EXPECT_THROW(ExpirationController::OnExpiredTimer(timer, std::make_shared<TimeInfo>()), platform::InvalidCastException);
  EXPECT_NO_THROW(ExpirationController::OnExpiredTimer(timer, std::make_shared<EntityArgs>(*AddedEntity(TypeAlias::Npc))));
  // The alarm refers to its callback by name, so renaming the method changes what the reference
  // has to hold.
  EXPECT_EQ(ExpirationController::ExpiredAlarm().Reference()->methodName, "OnExpiredTimer");
}

}  // namespace
}  // namespace core::testing

namespace core::testing {
namespace {

// A modifier whose table asks for a UI notification when its expiry starts is still added and applied.
TEST_F(ExpirationsTest, AnUnsupportedReactionDoesNotBreakAddingAModifier) {
  auto type = std::make_shared<TypeComponentBuilder>();
  type->component->SetAlias(TypeAlias::StatModifier);
  auto statId = std::make_shared<StatIdComponentBuilder>();
  statId->component->statId = TypeAlias::AgeStat;
  auto settings = std::make_shared<NumericalModifierSettingsBuilder>();
  // A base of 10 gives 30, which shows the modifier was applied in spite of the unsupported row.
  settings->component->multiplier = 3;
  auto initialized = std::make_shared<InitializedComponentBuilder>();
  initialized->component->initializedControllers = {TypeAlias::NumericalModifierLogicController, TypeAlias::SignalsHandlerController};
  auto table = std::make_shared<SignalsEffectsComponentBuilder>();
  SignalEntry notification;
  notification.context = SignalContext::Start;
  notification.status = SignalStatus::Any;
  notification.handlingType = SignalHandlingType::UiNotification;
  table->component->signalsEntries = {notification};
  Blueprint("Notifying", {type, statId, settings, initialized, table});

  const auto modifier = Modifier("Notifying");
  // The unsupported reaction ends as a logged error and not as an exception, so adding goes
  // through to the end.
  EXPECT_NO_THROW(Modifiers()->AddModifier(modifier));
  EXPECT_TRUE(modifier->IsActive());
  EXPECT_EQ(age->Current(), 30);
  // Exactly one error, checked with ASSERT because the next line reads the first element.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("В этом проекте не понятно, что такое UiNotification"), std::string::npos);
}

}  // namespace
}  // namespace core::testing
