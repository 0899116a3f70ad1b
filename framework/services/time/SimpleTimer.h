#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/time/IProgress.h"
#include "framework/services/time/SimpleTimerState.h"

namespace core {

class SimpleTimer;
using SimpleTimerPtr = std::shared_ptr<SimpleTimer>;

// A callback at a date-time of the server clock, kept by the running game's time system. The
// operations that move a timer act on that time system (TimeSystemLookup). The callback is not saved;
// a loaded timer gets one again through Restart.
class SimpleTimer final : public IBinarySerializable, public IProgress, public std::enable_shared_from_this<SimpleTimer> {
 public:
  static constexpr TypeAlias Alias = TypeAlias::SimpleTimer;
  using Callback = std::function<void(const SimpleTimerPtr&)>;

  // Active at creation; a name that is none is kept as the empty text.
  SimpleTimer(std::string name, DateTime startTime, DateTime finishTime, Callback callback);
  explicit SimpleTimer(BlankTag) {}

  // Only an active timer restarts: it takes the callback and goes back to the time system (at once
  // when its finish time has passed). Otherwise logs "Таймер {0} не активен, а происходит попытка перезапуска".
  void Restart(Callback newCallback);
  // Only while active.
  void AdjustFinishTime(TimeSpan span);
  void FastForward();
  // Drops the callback; the timer leaves the time system's list silently once its time has passed.
  void Cancel();

  // Finish time minus now while active (negative once overdue), else zero.
  TimeSpan TimeLeft() const;
  // 1 when not active; else the elapsed fraction of its span, within 0..1.
  float Progress() const override;

  const std::string& Name() const { return name; }
  DateTime StartTime() const { return startTime; }
  DateTime FinishTime() const { return finishTime; }
  SimpleTimerState State() const { return state; }
  bool IsActive() const { return state == SimpleTimerState::Active; }
  // "SimpleTimer [name]".
  std::string ToString() const;

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

 private:
  friend class TimeSystem;

  std::string name;
  DateTime startTime;
  DateTime finishTime;
  SimpleTimerState state = SimpleTimerState::None;
  Callback callback;
};

}  // namespace core
