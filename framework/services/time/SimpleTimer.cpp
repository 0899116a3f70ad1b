/*
 * Keeps a timer's name, span and state, and leaves whatever moves the timer to the running game's
 * time system. Restarting, adjusting and fast-forwarding pass the timer on as a shared pointer, so
 * it must already be owned by one. Cancelling touches only the timer itself.
 */
#include "framework/services/time/SimpleTimer.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/foundation/serialization/BinarySerializationExtensions.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"
#include "platform/core/Log.h"

namespace core {

SimpleTimer::SimpleTimer(std::string name, DateTime startTime, DateTime finishTime, Callback callback)
    : name(std::move(name)), startTime(startTime), finishTime(finishTime), state(SimpleTimerState::Active), callback(std::move(callback)) {}

void SimpleTimer::Restart(Callback newCallback) {
  if (!IsActive()) {
    platform::Log::Error(fmt::format("Таймер {} не активен, а происходит попытка перезапуска", ToString()));
    return;
  }
  // Set before the hand-over, since an overdue timer finishes at once and must find its new
  // callback.
  callback = std::move(newCallback);
  TimeSystemLookup::Require()->Restart(shared_from_this());
}

void SimpleTimer::AdjustFinishTime(TimeSpan span) {
  if (IsActive()) TimeSystemLookup::Require()->AdjustFinishTime(shared_from_this(), span);
}

void SimpleTimer::FastForward() {
  if (IsActive()) TimeSystemLookup::Require()->FastForward(shared_from_this());
}

void SimpleTimer::Cancel() {
  callback = nullptr;
  state = SimpleTimerState::Canceled;
}

TimeSpan SimpleTimer::TimeLeft() const {
  if (!IsActive()) return TimeSpan::Zero();
  // Not clamped, so a timer 5 s overdue gives -5 s.
  return finishTime - TimeSystemLookup::Require()->DateTimeNow();
}

float SimpleTimer::Progress() const {
  if (!IsActive()) return 1;
  const double span = (finishTime - startTime).TotalSeconds();
  // A timer of no length has nothing left to run.
  if (span <= 0) return 1;
  const double elapsed = (TimeSystemLookup::Require()->DateTimeNow() - startTime).TotalSeconds();
  // A 60 s timer gives 0.25 after 15 s; a clock before the start gives 0, one past the finish
  // gives 1.
  return static_cast<float>(std::clamp(elapsed / span, 0.0, 1.0));
}

std::string SimpleTimer::ToString() const { return fmt::format("SimpleTimer [{}]", name); }

void SimpleTimer::SaveBinary(BinaryWriter& writer, SerializationContext*) const {
  writer.WriteString(name);
  Write(writer, startTime);
  Write(writer, finishTime);
  // One byte is enough for the states, which run from 0 to 4.
  writer.WriteByte(static_cast<std::uint8_t>(state));
}

// Reads in the order written and leaves the callback as it was.
void SimpleTimer::LoadBinary(BinaryReader& reader, SerializationContext*) {
  name = reader.ReadString();
  startTime = ReadDateTime(reader);
  finishTime = ReadDateTime(reader);
  state = static_cast<SimpleTimerState>(reader.ReadByte());
}

}  // namespace core
