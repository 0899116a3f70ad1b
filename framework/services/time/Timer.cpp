/*
 * Counts scaled seconds toward a duration and keeps a forecast of when the alarm will be due.
 * IncreaseTime alone decides when the timer elapses, by comparing passedTime with duration;
 * alarmTime is only the forecast on the TimerClock. The forecast is recomputed when the factor
 * changes or Run is called, and for an active timer with a positive factor this needs an installed
 * clock source. Saving and loading go through the fields in one fixed order.
 */
#include "framework/services/time/Timer.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

#include "framework/entities/core/EntityArgs.h"
#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/services/time/TimerClock.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace core {

namespace {

// The factor and duration tests below treat anything under the smallest positive float as zero.
bool IsZeroOrLess(float value) { return value < std::numeric_limits<float>::denorm_min(); }

DateTime AddSaturating(DateTime start, TimeSpan span) {
  // The span is compared with the room left before the limit, because adding first could overflow.
  if (span.Ticks() > DateTime::MaxTicks - start.Ticks()) return DateTime::MaxValue();
  if (span.Ticks() < DateTime::MinTicks - start.Ticks()) return DateTime::MinValue();
  return start.AddTicks(span.Ticks());
}

}  // namespace

// Only the distance between the two times matters for the count: start 10:00:00 and alarm 10:01:30
// give a duration of 90 seconds. Created at 12:00:00 and run at once, the timer forecasts its
// alarm for 12:01:30. Without runOnStart, alarmTime keeps its default value until Run.
Timer::Timer(std::string timerName, DateTime startTime, DateTime alarmTime, TimerAlarm alarmTimeCallback, bool runOnStart,
             std::shared_ptr<ITypeAlias> eventArgs)
    : timerName(std::move(timerName)),
      timeFactorCurrent(TimeFactorBase),
      timerState(runOnStart ? TimerState::Active : TimerState::WaitingForStart),
      startTime(startTime),
      duration(static_cast<float>(static_cast<double>(alarmTime.TicksSince(startTime)) / DateTime::TicksPerSecond)),
      eventArgs(std::move(eventArgs)),
      alarmTimeCallback(std::move(alarmTimeCallback)) {
  UpdateAlarmTimer();
}

void Timer::SetCurrent(float value) {
  timeFactorCurrent = value;
  if (timerState != TimerState::Elapsed) UpdateAlarmTimer();
}

float Timer::SecondsLeft() const {
  if (IsZeroOrLess(timeFactorCurrent)) return std::numeric_limits<float>::max();
  // Duration 90, passed 30 and factor 2 leave 30 real seconds. A count that has gone past the
  // duration gives 0, not a negative time.
  return duration > passedTime ? (duration - passedTime) / timeFactorCurrent : 0.0f;
}

TimeSpan Timer::TimeLeft() const {
  if (IsZeroOrLess(timeFactorCurrent)) return TimeSpan::MaxValue();
  const double seconds = SecondsLeft();
  // A timer held almost still would outlast every span: it never rings.
  if (seconds >= static_cast<double>(TimeSpan::MaxValue().Ticks() / TimeSpan::TicksPerSecond)) return TimeSpan::MaxValue();
  return TimeSpan::FromSeconds(seconds);
}

// The last step may overshoot: 12 seconds passed of 10 gives 1.2. The zero test avoids a division
// by zero.
float Timer::Progress() const { return IsZeroOrLess(duration) ? 0.0f : passedTime / duration; }

void Timer::UpdateAlarmTimer() {
  switch (timerState) {
    case TimerState::Paused: alarmTime = DateTime::MaxValue(); return;
    case TimerState::Active:
      // A held timer takes the first branch and never reads the clock, so it needs no source.
      alarmTime = IsZeroOrLess(timeFactorCurrent) ? DateTime::MaxValue() : AddSaturating(TimerClock::Now(), TimeLeft());
      return;
    default: return;
  }
}

void Timer::IncreaseTime(float deltaTime) {
  if (timerState != TimerState::Active) return;
  // With factor 2, a step of 0.5 seconds counts as 1. The overshoot of the last step is kept in
  // passedTime, and a timer with zero duration elapses on its first active step, even when the
  // delta is 0.
  passedTime += timeFactorCurrent * deltaTime;
  if (duration <= passedTime) timerState = TimerState::Elapsed;
}

// passedTime is kept, so Run continues the count from where it stopped.
void Timer::Pause() { timerState = TimerState::Paused; }

void Timer::Run() {
  timerState = TimerState::Active;
  // The state has to be Active by now, or UpdateAlarmTimer would not forecast from the present
  // moment. Time spent paused thus moves the alarm later.
  UpdateAlarmTimer();
}

void Timer::OnSerializingMethod(SerializationContext*) const {
  // An empty alarm and one with a registered reference can be written, so they pass silently. Any
  // other is only logged here; this method does not stop the save.
  if (alarmTimeCallback.IsNull() || alarmTimeCallback.Reference()) return;
  // Event data of another type, or none, gives null here, and the message then carries an empty
  // entity text.
  const auto entityArgs = std::dynamic_pointer_cast<EntityArgs>(eventArgs);
  platform::Log::Error("Невозможно сериализовать таймер [" + timerName + "] на " +
                       fmt::format("{0}, цель {1}, ", entityArgs ? entityArgs->target.ToString() : std::string(),
                                   platform::TypeName(alarmTimeCallback.Callable().target_type())) +
                       "сейчас вылетит эксепшен");
}

void Timer::SaveBinary(BinaryWriter& writer, SerializationContext* context) const {
  // Runs before the first write, so the message is logged even if writing the alarm later fails.
  OnSerializingMethod(context);
  writer.WriteString(timerName);
  writer.WriteByte(static_cast<std::uint8_t>(timerState));
  Write(writer, startTime);
  Write(writer, alarmTime);
  writer.WriteSingle(duration);
  writer.WriteSingle(passedTime);
  writer.WriteSingle(timeFactorCurrent);
  WriteObjectIfExists(writer, eventArgs, context);
  WriteStaticMethodDelegate(writer, alarmTimeCallback);
}

void Timer::LoadBinary(BinaryReader& reader, SerializationContext* context) {
  timerName = reader.ReadString();
  timerState = static_cast<TimerState>(reader.ReadByte());
  startTime = ReadDateTime(reader);
  // The forecast is restored as saved and not recomputed, so loading does not read the TimerClock.
  alarmTime = ReadDateTime(reader);
  duration = reader.ReadSingle();
  passedTime = reader.ReadSingle();
  timeFactorCurrent = reader.ReadSingle();
  eventArgs = ReadObjectIfExists(reader, context);
  alarmTimeCallback = ReadStaticMethodDelegate<void(Timer&, const std::shared_ptr<ITypeAlias>&)>(reader);
}

}  // namespace core
