#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/time/ITimeBlocker.h"
#include "framework/services/time/IUpdatable.h"
#include "framework/services/time/SimpleTimer.h"
#include "framework/services/time/TimeInfo.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace core {

class ServerTimeController;
class TimeCounter;

// The running game's time: per-frame subscribers in real time and in game time, the blockers that
// pause game time, and the simple timers, which fire when the server clock passes their finish time.
// Game time starts paused. Made for each new or loaded game (never saved) and fed by the TimeCounter.
class TimeSystem final : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::TimeSystem;
  static constexpr std::size_t GameTimeCapacity = 20;
  static constexpr std::size_t BlockersCapacity = 4;

  TimeSystem() = default;
  explicit TimeSystem(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  // The base initialization, then the Initialized announcement through which the game registers it.
  void Initialize() override;

  // The frame step: real-time subscribers get the real delta, game-time ones the delta while game
  // time runs and 0 while it is paused, then due timers fire. Each list is walked over a snapshot:
  // a subscriber added during the walk waits for the next frame, one removed is not called.
  void IncreaseTime(float realDeltaTime);
  // A subscriber is in each list at most once.
  void AddUpdatable(const UpdatablePtr& updatable, bool inRealTime);
  void RemoveUpdatable(const UpdatablePtr& updatable);

  // Clears every blocker.
  void RunTime();
  // Leaves the blockers as they are.
  void PauseTime();
  void AddTimeBlocker(const TimeBlockerPtr& blocker);
  // Game time runs again when the last blocker goes.
  void RemoveTimeBlocker(const TimeBlockerPtr& blocker);

  // Timers from now; seconds are rounded to whole milliseconds.
  SimpleTimerPtr AddTimer(float delayInSeconds, SimpleTimer::Callback callback);
  SimpleTimerPtr AddTimer(const std::string& timerName, float delayInSeconds, SimpleTimer::Callback callback);
  SimpleTimerPtr AddTimer(TimeSpan delay, SimpleTimer::Callback callback);
  SimpleTimerPtr AddTimer(const std::string& timerName, TimeSpan delay, SimpleTimer::Callback callback);
  // Inserted in finish order; the same finish time as a listed timer goes in front of it.
  SimpleTimerPtr AddInternal(const SimpleTimerPtr& timer);
  // For a timer not in the list (a loaded one): already due, it expires on restart and calls back at
  // once; otherwise it joins the list.
  void Restart(const SimpleTimerPtr& timer);
  void AdjustFinishTime(const SimpleTimerPtr& timer, TimeSpan span);
  // Due now: fires at the next timer update while game time runs.
  void FastForward(const SimpleTimerPtr& timer);
  int InsertIndex(const SimpleTimer& timer) const;
  // Over the list sorted from the latest finish to the earliest: the index of an equal finish time,
  // or the complement of the insertion point.
  int BinarySearch(const SimpleTimer& timer) const;
  // While game time runs, fires the due timers, earliest first; the argument is not used.
  void UpdateTimers(float deltaTime);

  // Now on the server clock.
  DateTime DateTimeNow() const;
  DateTime Date() const { return DateOf(DateTimeNow()); }
  TimeSpan TimeOfDay() const { return TimeOfDayOf(DateTimeNow()); }
  float DeltaTime() const { return deltaTime; }
  void SetDeltaTime(float value) { deltaTime = value; }
  bool TimeIsRunning() const { return timeIsRunning; }
  void SetTimeIsRunning(bool value) { timeIsRunning = value; }
  const std::vector<SimpleTimerPtr>& GetTimers() const { return timers; }
  std::size_t UpdatablesCount(bool inRealTime) const { return inRealTime ? realTimeUpdatables.size() : updatables.size(); }
  std::size_t TimeBlockersCount() const { return timeBlockers.size(); }

  static TimeSpan TimeSpanFromHoursMinutes(int hours, int minutes);
  static TimeSpan TimeSpanFromTimeInfo(const TimeInfo& time);
  DateTime TodayAtTime(const TimeInfo& time) const { return Date() + TimeSpanFromTimeInfo(time); }

  // Before the game's scene goes: the game-time subscribers and the blockers are dropped.
  void OnPreCityUnload();

 protected:
  void PrimeInitialization() override;
  // Also drops the game-time subscribers and the blockers and detaches from the counter; real-time
  // subscribers and timers stay.
  void DisableMainController() override;

 private:
  void RemoveFromList(const SimpleTimerPtr& timer);
  std::shared_ptr<TimeSystem> Self();

  float deltaTime = 0;
  bool timeIsRunning = false;
  platform::ObjectHandle<TimeCounter> timeCounter;
  std::vector<SimpleTimerPtr> timers;  // latest finish first: the next to fire is the last
  std::vector<UpdatablePtr> updatables;
  std::vector<UpdatablePtr> realTimeUpdatables;
  std::vector<TimeBlockerPtr> timeBlockers;
  platform::ObjectHandle<ServerTimeController> serverTimeController;
};

}  // namespace core
