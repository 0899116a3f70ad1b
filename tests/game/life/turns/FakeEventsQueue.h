/*
 * An events queue driven by hand, so that turn tests decide when an event is on screen. An event
 * counts as current while the queued list isn't empty, and each enqueue or Resolve announces the
 * change after altering that list.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/entities/core/Entity.h"
#include "game/life/turns/IGameEventsQueue.h"
#include "platform/reactive/Subject.h"

namespace project::testing {

// An event queue the test fills and empties by hand; it records its duties and what was queued.
class FakeEventsQueue final : public IGameEventsQueue {
 public:
  // The record isn't owned and must outlive the queue's turn calls; with null they leave no trace.
  explicit FakeEventsQueue(std::vector<std::string>* record = nullptr) : record(record) {}

  void OnTurnStart() override {
    if (record) record->push_back("events start");
  }
  void OnTurnEnd() override {
    if (record) record->push_back("events end");
  }
  bool HasCurrentInstance() const override { return !queued.empty(); }
  platform::Observable<platform::Unit> OnQueueChanged() const override { return changes.AsObservable(); }
  void EnqueueEvent(const std::string& gameEventId) override {
    // The id is added before the announcement, so a subscriber that asks HasCurrentInstance
    // already gets true.
    queued.push_back(gameEventId);
    changes.OnNext(platform::Unit{});
  }
  void EnqueueEventFor(const std::string& gameEventId, const core::EntityPtr& target,
                       const std::vector<core::RefInfo>& references) override {
    // A launch appears in both lists but announces only one change, through EnqueueEvent.
    launches.push_back({gameEventId, target, references});
    EnqueueEvent(gameEventId);
  }
  core::MainControllerPtr GetGameEvent(const std::string& gameEventId) const override {
    const auto found = events.find(gameEventId);
    return found == events.end() ? nullptr : found->second;
  }
  void Resolve() {
    // Needs a queued event, since erasing from an empty vector is undefined. With two queued, the
    // second becomes current.
    queued.erase(queued.begin());
    changes.OnNext(platform::Unit{});
  }

  // An event queued with its target and extra references.
  struct Launch {
    std::string gameEventId;
    core::EntityPtr target;
    std::vector<core::RefInfo> references;
  };

  // Filling this directly announces nothing, which lets a test set up a pending event quietly.
  std::vector<std::string> queued;
  std::vector<Launch> launches;
  // The catalog GetGameEvent answers from.
  std::map<std::string, core::MainControllerPtr> events;

 private:
  std::vector<std::string>* record;
  platform::Subject<platform::Unit> changes;
};

}  // namespace project::testing
