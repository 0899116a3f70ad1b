#include "framework/services/expirations/ExpirationController.h"

#include <typeinfo>

#include <fmt/format.h>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityArgs.h"
#include "framework/foundation/serialization/StaticMethodTable.h"
#include "framework/services/expirations/ExpirationSettings.h"
#include "framework/services/expirations/ExpirationTicker.h"
#include "framework/services/signals/Signal.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"
#include "framework/services/time/TimerClock.h"
#include "framework/services/time/TimersComponent.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace core {

namespace {

template <class Wanted, class Object>
[[noreturn]] void ThrowCast(const Object& found) {
  throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                   platform::TypeName(typeid(found)), platform::TypeNameOf<Wanted>()));
}

}  // namespace

ExpirationController::ExpirationController() = default;

ExpirationController::~ExpirationController() { Feed(false); }

void ExpirationController::SetEntity(const EntityPtr& entity) {
  EntityController::SetEntity(entity);
  expirationSettings = entity ? entity->Get<ExpirationSettings>() : nullptr;
  expirationStatusComponent = entity ? entity->GetOrAdd<ExpirationStatusComponent>() : nullptr;
}

void ExpirationController::OnAfterLoaded() {
  const auto timers = e ? e->Get<TimersComponent>() : nullptr;
  timer = timers ? timers->Find(ExpirationTimerName) : nullptr;
  if (IsActive() && timer && timer->IsActive()) Feed(true);
}

void ExpirationController::Disable() {
  SetIsActive(false);
  Feed(false);
  Signal::SendToInvoker(SignalContext::Finish, e, SignalStatus::Start);
}

void ExpirationController::SetIsActive(bool value) {
  if (expirationStatusComponent) expirationStatusComponent->isActive = value;
}

TimeSpan ExpirationController::TimeTillExpired() const { return timer ? timer->TimeLeft() : TimeSpan::MaxValue(); }

std::shared_ptr<IExpiring> ExpirationController::Expiring() const {
  if (!e) return nullptr;
  const MainControllerPtr main = EntityBindingsUtility::ExistingMainController(*e);
  if (!main) return nullptr;
  auto expiring = std::dynamic_pointer_cast<IExpiring>(main);
  if (!expiring) ThrowCast<IExpiring>(*main);
  return expiring;
}

void ExpirationController::StartExpiration(ExpirationStarts expirationStarts) {
  SetIsActive(true);
  Signal::SendToInvoker(SignalContext::Start, e, SignalStatus::Start);
  if (expirationSettings && expirationSettings->expirationStarts == expirationStarts) Schedule();
}

void ExpirationController::CancelExpiration() {
  SetIsActive(false);
  DropTimer();
  Signal::SendToInvoker(SignalContext::Changed, e, SignalStatus::Start);
}

void ExpirationController::Schedule() {
  double seconds = 0;
  switch (expirationSettings->expirationConditions) {
    case ExpirationConditions::Never: return;
    case ExpirationConditions::Countdown: seconds = expirationSettings->currentCountdown; break;
    case ExpirationConditions::AtTime: {
      if (!expirationSettings->timeInfo) {
        platform::Log::Error(fmt::format("{}: an expiry at a time of day without the time", ToString()));
        return;
      }
      // The next time the clock shows that time of day.
      const DateTime now = TimerClock::Now();
      DateTime at = DateOf(now) + expirationSettings->timeInfo->Normalize().ToTimeSpan();
      if (at <= now) at = at + TimeSpan::FromDays(1);
      seconds = (at - now).TotalSeconds();
      break;
    }
    default: return;
  }
  DropTimer();
  const DateTime now = TimerClock::Now();
  timer = std::make_shared<Timer>(std::string(ExpirationTimerName), now, now + TimeSpan::FromSeconds(seconds), ExpiredAlarm(), true,
                                  std::make_shared<EntityArgs>(*e));
  alarmAnnounced = false;
  e->GetOrAddCreated<TimersComponent>()->Add(timer);
  Feed(true);
}

void ExpirationController::DropTimer() {
  Feed(false);
  if (!timer) return;
  if (const auto timers = e->Get<TimersComponent>()) timers->Remove(*timer);
  timer = nullptr;
}

void ExpirationController::Tick(float gameDeltaTime) {
  if (!timer || !timer->IsActive()) {
    Feed(false);
    return;
  }
  timer->IncreaseTime(gameDeltaTime);
  if (expirationSettings && expirationSettings->expirationAlarm && !alarmAnnounced && !timer->IsElapsed() &&
      timer->SecondsLeft() <= static_cast<float>(expirationSettings->alarmBefore)) {
    alarmAnnounced = true;
    Signal::SendToInvoker(SignalContext::Changed, e, SignalStatus::Update);
  }
  if (!timer->IsElapsed()) return;
  Feed(false);
  const auto rung = timer;
  if (rung->AlarmTimeCallback()) rung->AlarmTimeCallback()(*rung, rung->EventArgs());
}

void ExpirationController::Feed(bool on) {
  if (!on) {
    if (!ticker) return;
    if (const auto time = TimeSystemLookup::Get()) time->RemoveUpdatable(ticker);
    ticker = nullptr;
    return;
  }
  if (ticker || !e) return;
  const auto time = TimeSystemLookup::Get();
  // Outside a game nothing runs; the loaded expiry is fed again when its game initializes it.
  if (!time) return;
  ticker = std::make_shared<ExpirationTicker>(e->GetExisting<ExpirationController>());
  time->AddUpdatable(ticker, false);
}

void ExpirationController::OnExpiredTimer(Timer&, const std::shared_ptr<ITypeAlias>& args) {
  const auto* entityArgs = dynamic_cast<const EntityArgs*>(args.get());
  if (!entityArgs) {
    if (!args) throw platform::InvalidCastException("An expiry timer rang without its EntityArgs");
    ThrowCast<EntityArgs>(*args);
  }
  const EntityPtr entity = EntityBindingsUtility::Entity(entityArgs->target);
  if (!entity) return;
  const MainControllerPtr main = EntityBindingsUtility::ExistingMainController(*entity);
  if (!main) return;
  const auto expiring = std::dynamic_pointer_cast<IExpiring>(main);
  if (!expiring) ThrowCast<IExpiring>(*main);
  expiring->OnExpired();
}

TimerAlarm ExpirationController::ExpiredAlarm() {
  return StaticMethodTable::Register<ExpirationController>("OnExpiredTimer", &ExpirationController::OnExpiredTimer);
}

}  // namespace core
