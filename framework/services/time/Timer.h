#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/foundation/serialization/StaticMethodDelegate.h"
#include "framework/foundation/utilities/DateTime.h"
#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/stats/IStatOf.h"
#include "framework/services/time/TimerState.h"

namespace core {

class Timer;

// The alarm of a timer: the timer and its event data (an EntityArgs, for instance). Saved only as a
// registered static method.
using TimerAlarm = StaticMethodDelegate<void(Timer&, const std::shared_ptr<ITypeAlias>&)>;

// A timer of an entity that counts its own elapsed seconds scaled by a speed factor. As a stat its
// base is the factor 1 and its current value the factor in force, so stat modifiers can speed it up
// or hold it. Whoever owns the timer feeds it time (IncreaseTime) and rings the alarm once it has
// elapsed; IncreaseTime itself calls nothing.
class Timer final : public IBinarySerializable, public IStatOf<float> {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Timer;
  static constexpr float TimeFactorBase = 1;

  explicit Timer(BlankTag) {}
  // Duration = alarmTime − startTime; the alarm time itself is computed from now (TimerClock) when
  // the timer runs on start.
  Timer(std::string timerName, DateTime startTime, DateTime alarmTime, TimerAlarm alarmTimeCallback, bool runOnStart,
        std::shared_ptr<ITypeAlias> eventArgs);

  float Base() const override { return TimeFactorBase; }
  float Current() const override { return timeFactorCurrent; }
  // Stores the factor and, unless the timer has elapsed, recomputes the alarm time.
  void SetCurrent(float value) override;

  const std::string& TimerName() const { return timerName; }
  TimerState GetTimerState() const { return timerState; }
  bool IsActive() const { return timerState == TimerState::Active; }
  bool IsPaused() const { return timerState == TimerState::Paused; }
  bool IsElapsed() const { return timerState == TimerState::Elapsed; }
  DateTime StartTime() const { return startTime; }
  DateTime AlarmTime() const { return alarmTime; }
  float Duration() const { return duration; }
  float PassedTime() const { return passedTime; }
  const std::shared_ptr<ITypeAlias>& EventArgs() const { return eventArgs; }
  const TimerAlarm& AlarmTimeCallback() const { return alarmTimeCallback; }

  // Real seconds left at the current factor; the largest float while the factor is 0 (or below).
  float SecondsLeft() const;
  // The same as a span; the largest span while the factor is 0 (or below).
  TimeSpan TimeLeft() const;
  // passedTime / duration, not clamped; 0 for a timer without duration.
  float Progress() const;

  // Paused: the largest date-time. Active: the largest date-time while the factor is 0, else now +
  // TimeLeft (the largest date-time when that lies beyond it). Other states: unchanged.
  void UpdateAlarmTimer();
  // Only while active: counts factor × deltaTime and elapses once the duration is reached.
  void IncreaseTime(float deltaTime);
  void Pause();
  void Run();

  // The step before the timer is written: an alarm that is no registered static method (a bound
  // callable, which has a target) cannot be saved and is logged with the timer's name and entity.
  void OnSerializingMethod(SerializationContext* context) const;

  TypeAlias GetTypeAlias() const override { return Alias; }
  // Runs OnSerializingMethod first.
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

 private:
  friend class TimersComponent;

  std::string timerName;
  float timeFactorCurrent = 0;
  TimerState timerState = TimerState::None;
  DateTime startTime;
  DateTime alarmTime;
  float duration = 0;
  float passedTime = 0;
  std::shared_ptr<ITypeAlias> eventArgs;
  TimerAlarm alarmTimeCallback;
};

}  // namespace core
