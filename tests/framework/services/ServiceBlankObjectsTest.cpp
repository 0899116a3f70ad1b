/*
 * Checks the blank form of the classes that RegisterServiceTypes registers: an object whose
 * checked state is zero, empty, null or the blank enum value. A registry is filled for this test,
 * then handed with a table of rows to ExpectEveryClassBlank. A row ties one class to a predicate
 * that looks at a const object through its public fields and getters. Controllers whose only
 * checked state is their entity share one helper, and two IsBlank overloads serve the rows whose
 * classes hold texts or numerical modifier settings.
 */
#include <gtest/gtest.h>

#include "framework/services/ServiceTypes.h"
#include "framework/services/application/ApplicationState.h"
#include "framework/services/boosts/BoostController.h"
#include "framework/services/boosts/BoostStatusComponent.h"
#include "framework/services/expirations/ExpirationController.h"
#include "framework/services/expirations/ExpirationSettings.h"
#include "framework/services/expirations/ExpirationStatusComponent.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/services/localization/NameComponent.h"
#include "framework/services/modifiers/ModifierComponent.h"
#include "framework/services/modifiers/ModifiersController.h"
#include "framework/services/modifiers/NumericalModifierLogicController.h"
#include "framework/services/modifiers/NumericalModifierSettings.h"
#include "framework/services/modifiers/StatModifier.h"
#include "framework/services/modifiers/TimerModifierLogicController.h"
#include "framework/services/modifiers/TimerModifierSettings.h"
#include "framework/services/progress/ProgressComponent.h"
#include "framework/services/purchases/CostComponent.h"
#include "framework/services/purchases/InGamePurchaseController.h"
#include "framework/services/purchases/PurchaseReferenceComponent.h"
#include "framework/services/purchases/PurchaseStatusComponent.h"
#include "framework/services/purchases/StandardPurchaseStrategy.h"
#include "framework/services/saves/GameState.h"
#include "framework/services/scenarios/Scenario.h"
#include "framework/services/scenarios/ScenarioStatusComponent.h"
#include "framework/services/scenarios/ScenarioStepsComponent.h"
#include "framework/services/scenarios/ScenariosComponent.h"
#include "framework/services/scenarios/Tutorial.h"
#include "framework/services/scenes/SceneComponent.h"
#include "framework/services/scenes/SceneController.h"
#include "framework/services/scenes/SceneInfo.h"
#include "framework/services/scenes/SceneObjectLink.h"
#include "framework/services/scenes/SessionScenes.h"
#include "framework/services/session/EntitiesComponent.h"
#include "framework/services/session/SessionController.h"
#include "framework/services/session/SessionStateComponent.h"
#include "framework/services/signals/SignalsEffectsComponent.h"
#include "framework/services/signals/SignalsHandlerController.h"
#include "framework/services/stats/FloatValueComponent.h"
#include "framework/services/stats/IntMinMax.h"
#include "framework/services/stats/IntValueComponent.h"
#include "framework/services/stats/StatIdComponent.h"
#include "framework/services/stats/StringValueComponent.h"
#include "framework/services/time/DateTimeComponent.h"
#include "framework/services/time/ElapsedTimeComponent.h"
#include "framework/services/time/SimpleTimer.h"
#include "framework/services/time/TimeInfo.h"
#include "framework/services/time/TimeSpanComponent.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemSettings.h"
#include "framework/services/time/Timer.h"
#include "framework/services/time/TimersComponent.h"
#include "framework/services/versions/VersionComponent.h"
#include "framework/services/versions/VersionsController.h"
#include "tests/support/BlankForms.h"

namespace core::testing {
namespace {

using testsupport::BlankFormOf;

// A text is blank only if it has neither a key nor a temporary value and does not ask for a new
// key. One leftover is enough to fail the rows of NameComponent, DescriptionComponent and
// CommonLocalizationKeys, which go through this overload.
bool IsBlank(const LocalizableText& text) {
  return text.LocalizationKey().empty() && text.tempValue.empty() && !text.defineNewKey;
}

// The blank rule is Multiply, so a blank object is told from a configured one by its numbers: with
// multiplier, constant and valueToSet at 0 it passes, while Multiply with multiplier 2 does not.
// The TimerModifierSettings row calls this too and adds its timerId.
bool IsBlank(const NumericalModifierSettings& settings) {
  return settings.modificationRule == ModificationRule::Multiply && settings.multiplier == 0 && settings.constant == 0 &&
         settings.valueToSet == 0;
}

// A controller made blank holds no entity.
template <class T>
testsupport::BlankForm BlankController() {
  // The lambda captures nothing and asks only for the entity. A controller with further state,
  // such as TimeSystem with its timers, needs a predicate of its own, or a leftover in that state
  // would go unnoticed.
  return BlankFormOf<T>([](const T& controller) { return controller.GetEntity() == nullptr; });
}

// Each layer keeps the table of its own classes: a class added to the services' registrars needs a row here.
TEST(ServiceBlankObjectsTest, EveryServiceClassIsMadeBlank) {
  // A registry of its own keeps the check to what RegisterServiceTypes adds; classes that test
  // code registers through TypeUtilities do not enter it and need no row.
  TypeRegistry registry;
  RegisterServiceTypes(registry);
  testsupport::ExpectEveryClassBlank(
      registry,
      {
          BlankFormOf<VersionComponent>([](const VersionComponent& c) { return c.major == 0 && c.minor == 0 && c.build == 0; }),
          BlankFormOf<VersionsController>([](const VersionsController& c) { return c.GetVersionComponent() == nullptr; }),
          BlankFormOf<NameComponent>([](const NameComponent& c) { return IsBlank(c.localizableText); }),
          BlankFormOf<DescriptionComponent>([](const DescriptionComponent& c) { return IsBlank(c.description); }),
          BlankFormOf<TimeInfo>([](const TimeInfo& t) { return t.hours == 0 && t.minutes == 0; }),
          BlankFormOf<DateTimeComponent>([](const DateTimeComponent& c) { return c.dateTime.Ticks() == 0; }),
          BlankFormOf<TimeSpanComponent>([](const TimeSpanComponent& c) { return c.timeSpan.Ticks() == 0; }),
          BlankFormOf<ElapsedTimeComponent>([](const ElapsedTimeComponent& c) {
            // The check covers both the stored total and the segment being measured: a blank
            // component has counted no seconds and has no segment open.
            return c.currentSegmentStartTime == 0 && c.totalElapsedSeconds == 0 && !c.IsSegmentOpen();
          }),
          BlankFormOf<SimpleTimer>([](const SimpleTimer& t) {
            // Times are compared by ticks, so a start or finish even one tick from zero fails the
            // row.
            return t.Name().empty() && t.StartTime().Ticks() == 0 && t.FinishTime().Ticks() == 0 &&
                   t.State() == SimpleTimerState::None;
          }),
          BlankFormOf<TimeSystem>([](const TimeSystem& s) {
            // A blank system stands still although nothing blocks it: time is not running and the
            // blocker count is 0. These are separate conditions, so both are checked.
            return s.GetEntity() == nullptr && s.DeltaTime() == 0 && !s.TimeIsRunning() && s.GetTimers().empty() &&
                   s.TimeBlockersCount() == 0;
          }),
          BlankFormOf<TimeSystemSettings>([](const TimeSystemSettings& s) {
            // The rates must be 0 too. A usable default, such as a normal rate of 1, set where the
            // blank object is made would fail this row.
            return s.normalSpeedRate == 0 && s.fastSpeedRate == 0 && s.veryFastSpeedRate == 0 && s.currentTimeSpeedRate == 0 &&
                   s.timeSpeedMode == TimeSpeedMode::None && !s.timeIsRunning;
          }),
          BlankFormOf<ProgressComponent>([](const ProgressComponent& c) { return c.progress == 0; }),
          BlankFormOf<FloatValueComponent>([](const FloatValueComponent& c) { return c.floatValue == 0; }),
          BlankFormOf<IntValueComponent>([](const IntValueComponent& c) { return c.intValue == 0; }),
          BlankFormOf<StringValueComponent>([](const StringValueComponent& c) { return c.stringValue.empty(); }),
          BlankFormOf<StatIdComponent>([](const StatIdComponent& c) { return c.statId == TypeAlias::None; }),
          BlankFormOf<IntMinMax>([](const IntMinMax& m) { return !m.clampMin && m.min == 0 && !m.clampMax && m.max == 0; }),
          BlankFormOf<NumericalModifierSettings>([](const NumericalModifierSettings& s) { return IsBlank(s); }),
          BlankFormOf<TimerModifierSettings>([](const TimerModifierSettings& s) { return IsBlank(s) && s.timerId.empty(); }),
          BlankController<NumericalModifierLogicController>(),
          BlankController<TimerModifierLogicController>(),
          BlankFormOf<ModifiersController>([](const ModifiersController& c) {
            // The sequence is turned into a vector to ask whether it is empty, so AllModifiers
            // must work on a controller without an entity.
            return c.GetEntity() == nullptr && c.AllModifiers().ToVector().empty();
          }),
          BlankFormOf<StatModifier>([](const StatModifier& m) {
            // The logic controller is asked for after the entity was found null, so its getter
            // must return null by itself and not reach through the entity.
            return m.GetEntity() == nullptr && m.GetModifierLogicController() == nullptr;
          }),
          BlankFormOf<Timer>([](const Timer& t) {
            // PassedTime is read on a timer that was never started and must answer 0 there. Null
            // event arguments show that no default object was made for them.
            return t.TimerName().empty() && t.Current() == 0 && t.GetTimerState() == TimerState::None &&
                   t.StartTime().Ticks() == 0 && t.AlarmTime().Ticks() == 0 && t.Duration() == 0 && t.PassedTime() == 0 &&
                   t.EventArgs() == nullptr;
          }),
          BlankFormOf<TimersComponent>([](const TimersComponent& c) { return c.Timers().empty(); }),
          BlankFormOf<ExpirationStatusComponent>([](const ExpirationStatusComponent& c) { return !c.isActive; }),
          BlankFormOf<ExpirationController>([](const ExpirationController& c) {
            // The && reaches IsActive only when the entity is null. The getter therefore has to
            // answer false without an entity instead of reading through it; Scenario's Status and
            // Tutorial's IsEnabled are called under the same condition.
            return c.GetEntity() == nullptr && !c.IsActive() && c.GetTimer() == nullptr;
          }),
          BlankFormOf<ExpirationSettings>([](const ExpirationSettings& s) {
            // OnApply and Never are the blank values of the two enums, though they read like real
            // settings. timeInfo must stay null: a blank TimeInfo object in its place, with 0
            // hours and 0 minutes, fails the row.
            return s.expirationStarts == ExpirationStarts::OnApply && s.expirationConditions == ExpirationConditions::Never &&
                   s.timeInfo == nullptr && s.baseCountdown == 0 && s.currentCountdown == 0 && !s.expirationAlarm &&
                   s.alarmBefore == 0;
          }),
          BlankFormOf<ModifierComponent>([](const ModifierComponent& c) { return c.modifier.empty(); }),
          BlankFormOf<BoostStatusComponent>([](const BoostStatusComponent& c) { return c.boostStatus == BoostStatus::None; }),
          BlankController<BoostController>(),
          BlankFormOf<ScenarioStepsComponent>([](const ScenarioStepsComponent& c) {
            return c.priority == 0 && c.triggers.empty() && c.steps.empty();
          }),
          BlankFormOf<ScenarioStatusComponent>([](const ScenarioStatusComponent& c) { return c.status == ScenarioStatus::None; }),
          BlankFormOf<ScenariosComponent>([](const ScenariosComponent& c) { return c.scenarios.empty(); }),
          BlankFormOf<Scenario>([](const Scenario& s) { return s.GetEntity() == nullptr && s.Status() == ScenarioStatus::None; }),
          BlankFormOf<Tutorial>([](const Tutorial& t) { return t.GetEntity() == nullptr && !t.IsEnabled() && !t.ActiveScenario(); }),
          BlankController<SignalsHandlerController>(),
          BlankFormOf<SignalsEffectsComponent>([](const SignalsEffectsComponent& c) { return c.signalsEntries.empty(); }),
          BlankFormOf<CostComponent>([](const CostComponent& c) { return c.cost == 0; }),
          BlankFormOf<PurchaseStatusComponent>([](const PurchaseStatusComponent& c) { return !c.purchased && !c.applied; }),
          BlankFormOf<PurchaseReferenceComponent>([](const PurchaseReferenceComponent& c) {
            // The purchase logic is held both as a text and as an asset pointer, and both must be
            // clear: an empty text beside a set pointer fails.
            return c.purchaseReference.empty() && c.purchaseLogic.empty() && c.purchaseLogicAsset == nullptr;
          }),
          BlankController<StandardPurchaseStrategy>(),
          BlankController<InGamePurchaseController>(),
          BlankFormOf<SceneInfo>([](const SceneInfo& i) { return i.sceneName.empty(); }),
          BlankFormOf<SceneController>([](const SceneController& c) {
            return c.GetEntity() == nullptr && c.CurrentScene() == nullptr;
          }),
          BlankFormOf<SceneComponent>([](const SceneComponent& c) { return c.sceneInfo == nullptr; }),
          BlankFormOf<SessionScenes>([](const SessionScenes& c) { return c.defaultScene == nullptr; }),
          BlankFormOf<SceneObjectLink>([](const SceneObjectLink& c) { return c.sceneObjectId.empty(); }),
          BlankFormOf<ApplicationState>([](const ApplicationState& a) { return a.Application() == nullptr; }),
          BlankFormOf<SessionStateComponent>([](const SessionStateComponent& c) {
            return c.sessionId.empty() && c.sessionsCount == 0 && c.sessionState == SessionState::None &&
                   c.totalTimePlayed.Ticks() == 0 && c.periodStartTime == 0;
          }),
          BlankFormOf<EntitiesComponent>([](const EntitiesComponent& c) { return c.entityCreationInfos.empty(); }),
          BlankController<SessionController>(),
          BlankFormOf<GameState>([](const GameState& g) { return g.general == nullptr && g.temp == nullptr; }),
          BlankFormOf<CommonLocalizationKeys>([](const CommonLocalizationKeys& k) {
            // Only these three texts are looked at; a text of the class that is not named in this
            // condition goes unchecked.
            return IsBlank(k.level) && IsBlank(k.yearsPlural) && IsBlank(k.noEffectsLT);
          }),
          BlankFormOf<LocalizationController>([](const LocalizationController& c) {
            // The getters for the source and the keys are called on a controller without an entity
            // and must return null, not create what they hand out.
            return c.GetEntity() == nullptr && c.Source() == nullptr && c.GetCommonLocalizationKeys() == nullptr;
          }),
      });
}

}  // namespace
}  // namespace core::testing
