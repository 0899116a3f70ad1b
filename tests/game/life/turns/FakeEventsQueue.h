#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/life/turns/IGameEventsQueue.h"
#include "platform/reactive/Subject.h"

namespace project::testing {

// An event queue the test fills and empties by hand; it records its duties and what was queued.
class FakeEventsQueue final : public IGameEventsQueue {
 public:
  explicit FakeEventsQueue(std::vector<std::string>* record = nullptr) : record(record) {}

  void OnTurnStart() override {
    if (record) record->push_back("events start");
  }
  void OnTurnEnd() override {
    if (record) record->push_back("events end");
  }
  bool HasCurrentInstance() const override { return !queued.empty(); }
  platform::Observable<platform::Unit> OnQueueChanged() const override { return changes.AsObservable(); }
  void EnqueueEvent(const std::string& gameEventId) override { EnqueueEventFor(gameEventId, nullptr); }
  void EnqueueEventFor(const std::string& gameEventId, const std::shared_ptr<core::Entity>& target) override {
    queued.push_back(gameEventId);
    targets.push_back(target);
    changes.OnNext(platform::Unit{});
  }
  void Resolve() {
    // A test may fill the queue by hand, without targets.
    if (targets.size() == queued.size()) targets.erase(targets.begin());
    queued.erase(queued.begin());
    changes.OnNext(platform::Unit{});
  }

  std::vector<std::string> queued;
  // The targets of the queued events, in step with queued for events queued through the interface.
  std::vector<std::weak_ptr<core::Entity>> targets;

 private:
  std::vector<std::string>* record;
  platform::Subject<platform::Unit> changes;
};

}  // namespace project::testing
