#pragma once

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
  void EnqueueEvent(const std::string& gameEventId) override {
    queued.push_back(gameEventId);
    changes.OnNext(platform::Unit{});
  }
  void Resolve() {
    queued.erase(queued.begin());
    changes.OnNext(platform::Unit{});
  }

  std::vector<std::string> queued;

 private:
  std::vector<std::string>* record;
  platform::Subject<platform::Unit> changes;
};

}  // namespace project::testing
