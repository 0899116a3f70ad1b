/*
 * Runs the clock of one game, with IncreaseTime as the frame entry: real-time subscribers, then
 * game-time subscribers, then due timers. Blockers, RunTime and PauseTime all act on
 * timeIsRunning, which decides both the game-time delta and whether timers may fire. Timers
 * compare their finish time with the server clock, so one can come due during a pause and then
 * fires once time runs again. PrimeInitialization has to come first, because it obtains the
 * server-time controller that DateTimeNow reads.
 */
#include "framework/services/time/TimeSystem.h"

#include <algorithm>

#include "framework/entities/controllers/ControllerCast.h"
#include "framework/services/time/ServerTimeController.h"
#include "framework/services/time/TimeCounter.h"
#include "framework/services/time/TimerClock.h"
#include "platform/core/Exceptions.h"

namespace core {

namespace {

template <class T>
bool Contains(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  // Compares the pointers, not the objects: two equal but separate objects count as different
  // items.
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void Remove(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  // Erasing one element keeps the order of the rest, which the sorted timer list depends on. An
  // item that is not listed is ignored.
  const auto found = std::find(list.begin(), list.end(), item);
  if (found != list.end()) list.erase(found);
}

// The walk over a snapshot: only subscribers still listed at their turn are called.
void UpdateAll(const std::vector<UpdatablePtr>& live, float delta) {
  // The copy shares ownership, so the loop stays valid when a callback changes the live list, and
  // a subscriber that removes itself lives until its OnUpdate returns.
  const std::vector<UpdatablePtr> snapshot = live;
  for (const UpdatablePtr& updatable : snapshot)
    if (Contains(live, updatable)) updatable->OnUpdate(delta);
}

}  // namespace

std::shared_ptr<TimeSystem> TimeSystem::Self() { return ControllerCast<TimeSystem>(shared_from_this()); }

void TimeSystem::PrimeInitialization() {
  MainController::PrimeInitialization();
  serverTimeController = ServerTimeController::Instance();
  timers.clear();
  // The counter is optional: without one, the rest of the state is still reset.
  if (const auto counter = TimeCounter::Instance()) {
    timeCounter = counter;
    counter->SetTimeSystem(Self());
  }
  timeIsRunning = false;
  updatables.clear();
  updatables.reserve(GameTimeCapacity);
  realTimeUpdatables.clear();
  timeBlockers.clear();
  timeBlockers.reserve(BlockersCapacity);
}

void TimeSystem::Initialize() {
  MainController::Initialize();
  // The stat timers read now through their clock while this game runs.
  std::weak_ptr<TimeSystem> running = Self();
  // The source holds only a weak pointer, so the static clock does not keep a finished game's time
  // system alive.
  TimerClock::SetSource([running] {
    const auto system = running.lock();
    if (!system) throw platform::InvalidOperationException("The game's time system is gone");
    return system->DateTimeNow();
  });
  // Announced after the clock source is installed, so code that reacts to it can already read
  // TimerClock::Now.
  PublishInitialized(Self());
}

void TimeSystem::DisableMainController() {
  MainController::DisableMainController();
  TimerClock::SetSource(nullptr);
  updatables.clear();
  timeBlockers.clear();
  // The counter is detached only if it still points to this system; if another system has taken
  // its place, that link must stay.
  if (const auto counter = timeCounter.Get(); counter && counter->GetTimeSystem().get() == this) counter->SetTimeSystem(nullptr);
  timeCounter = {};
}

void TimeSystem::OnPreCityUnload() {
  updatables.clear();
  timeBlockers.clear();
}

void TimeSystem::IncreaseTime(float realDeltaTime) {
  // A subscriber may disable the game and so this controller: it stays alive to the end of the frame.
  const std::shared_ptr<TimeSystem> self = Self();
  UpdateAll(realTimeUpdatables, realDeltaTime);
  // Read after the real-time walk, so a real-time subscriber that pauses or runs time affects this
  // frame's delta.
  deltaTime = timeIsRunning ? realDeltaTime : 0.0f;
  UpdateAll(updatables, deltaTime);
  // UpdateTimers checks timeIsRunning again, so a game-time subscriber that pauses time holds back
  // the timers in the same frame.
  UpdateTimers(deltaTime);
}

void TimeSystem::AddUpdatable(const UpdatablePtr& updatable, bool inRealTime) {
  if (!updatable) throw platform::ArgumentException("AddUpdatable needs an updatable");
  std::vector<UpdatablePtr>& list = inRealTime ? realTimeUpdatables : updatables;
  // The duplicate check covers the chosen list only: a subscriber added once to each list is
  // called twice per frame.
  if (!Contains(list, updatable)) list.push_back(updatable);
}

void TimeSystem::RemoveUpdatable(const UpdatablePtr& updatable) {
  Remove(updatables, updatable);
  Remove(realTimeUpdatables, updatable);
}

void TimeSystem::RunTime() {
  // Without this, blockers from before the run would stay listed, and a later RemoveTimeBlocker
  // would wait for them before running time again.
  timeBlockers.clear();
  timeIsRunning = true;
}

void TimeSystem::PauseTime() { timeIsRunning = false; }

void TimeSystem::AddTimeBlocker(const TimeBlockerPtr& blocker) {
  if (!blocker) throw platform::ArgumentException("AddTimeBlocker needs a blocker");
  if (!Contains(timeBlockers, blocker)) timeBlockers.push_back(blocker);
  // Also reached for a blocker that is already listed, so adding it again pauses time that was set
  // running in between.
  timeIsRunning = false;
}

void TimeSystem::RemoveTimeBlocker(const TimeBlockerPtr& blocker) {
  Remove(timeBlockers, blocker);
  // Goes through RunTime, so it also ends a pause set by PauseTime.
  if (timeBlockers.empty()) RunTime();
}

SimpleTimerPtr TimeSystem::AddTimer(float delayInSeconds, SimpleTimer::Callback callback) {
  return AddTimer(std::string(), delayInSeconds, std::move(callback));
}

SimpleTimerPtr TimeSystem::AddTimer(const std::string& timerName, float delayInSeconds, SimpleTimer::Callback callback) {
  return AddTimer(timerName, TimeSpan::FromSeconds(delayInSeconds), std::move(callback));
}

SimpleTimerPtr TimeSystem::AddTimer(TimeSpan delay, SimpleTimer::Callback callback) {
  return AddTimer(std::string(), delay, std::move(callback));
}

SimpleTimerPtr TimeSystem::AddTimer(const std::string& timerName, TimeSpan delay, SimpleTimer::Callback callback) {
  const DateTime finish = DateTimeNow() + delay;
  const DateTime start = DateTimeNow();
  return AddInternal(std::make_shared<SimpleTimer>(timerName, start, finish, std::move(callback)));
}

SimpleTimerPtr TimeSystem::AddInternal(const SimpleTimerPtr& timer) {
  if (!timer) throw platform::ArgumentException("AddInternal needs a timer");
  // Inserting at the searched index keeps the list sorted from latest to earliest, which both
  // BinarySearch and UpdateTimers rely on.
  timers.insert(timers.begin() + InsertIndex(*timer), timer);
  return timer;
}

// With finish times 30, 20, 10 and a timer finishing at 15: mid 1 holds 20, which is later, so lo
// becomes 2; mid 2 holds 10, so hi becomes 1. The result is ~2, that is -3, and InsertIndex turns
// it back into 2, giving 30, 20, 15, 10.
int TimeSystem::BinarySearch(const SimpleTimer& timer) const {
  int lo = 0;
  int hi = static_cast<int>(timers.size()) - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    const DateTime atMid = timers[static_cast<std::size_t>(mid)]->finishTime;
    if (atMid == timer.finishTime) return mid;
    if (atMid > timer.finishTime)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  // The complement is negative even for position 0 (~0 is -1), so it cannot be mistaken for a
  // found index.
  return ~lo;
}

int TimeSystem::InsertIndex(const SimpleTimer& timer) const {
  const int found = BinarySearch(timer);
  return found >= 0 ? found : ~found;
}

void TimeSystem::Restart(const SimpleTimerPtr& timer) {
  // An overdue timer calls back here whether or not game time is running, unlike in UpdateTimers.
  if (timer->finishTime <= DateTimeNow()) {
    timer->state = SimpleTimerState::ExpiredOnRestart;
    SimpleTimer::Callback callback = std::move(timer->callback);
    // A moved-from callable may still hold something, so it is emptied explicitly before the call.
    timer->callback = nullptr;
    if (callback) callback(timer);
    return;
  }
  AddInternal(timer);
}

void TimeSystem::RemoveFromList(const SimpleTimerPtr& timer) { Remove(timers, timer); }

void TimeSystem::AdjustFinishTime(const SimpleTimerPtr& timer, TimeSpan span) {
  // Taken out before its finish time changes, since changing it in place would break the sort
  // order. A timer that was not listed is added by the last step.
  RemoveFromList(timer);
  timer->finishTime = timer->finishTime + span;
  AddInternal(timer);
}

void TimeSystem::FastForward(const SimpleTimerPtr& timer) {
  // Timers that are already overdue stay behind this one in the vector and so fire before it.
  RemoveFromList(timer);
  timer->finishTime = DateTimeNow();
  AddInternal(timer);
}

void TimeSystem::UpdateTimers(float) {
  if (!timeIsRunning) return;
  // A callback may add or cancel timers: the list is read again after each one.
  while (!timers.empty()) {
    const SimpleTimerPtr timer = timers.back();
    // The last timer has the earliest finish, so if it is not due, none is. The clock is read on
    // each pass, so a timer that comes due during a callback fires in the same call.
    if (timer->finishTime > DateTimeNow()) return;
    // Removed before the callback runs, because the callback may insert timers and the last
    // element could then be a different one.
    timers.pop_back();
    // A timer that left the Active state while still listed is discarded here without a call.
    if (timer->state != SimpleTimerState::Active) continue;
    timer->state = SimpleTimerState::Expired;
    // Dropped once fired (an expired timer never calls again), so a callback that holds its own timer
    // leaves no cycle behind.
    SimpleTimer::Callback callback = std::move(timer->callback);
    timer->callback = nullptr;
    if (callback) callback(timer);
  }
}

DateTime TimeSystem::DateTimeNow() const {
  const auto clock = serverTimeController.Get();
  // Reached when the controller was absent at PrimeInitialization or no longer exists.
  if (!clock) throw platform::InvalidOperationException("The time system has no server-time controller");
  return clock->ApproximateServerTime();
}

TimeSpan TimeSystem::TimeSpanFromHoursMinutes(int hours, int minutes) {
  return TimeInfo(hours, minutes).ToTimeSpan();
}

TimeSpan TimeSystem::TimeSpanFromTimeInfo(const TimeInfo& time) { return time.ToTimeSpan(); }

}  // namespace core
