/*
 * Stores each event in the order sent, so a test can pass this sink to code that takes the
 * interface and then inspect or reset what arrived.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/analytics/IAnalyticsSink.h"

namespace platform {

// Keeps every event, for tests.
class RecordingAnalyticsSink final : public IAnalyticsSink {
 public:
  void Send(const DesignEvent& designEvent) override { events_.push_back(designEvent); }

  // The reference sees later sends and is emptied by Clear; copy the vector to keep a snapshot.
  const std::vector<DesignEvent>& Events() const { return events_; }
  std::vector<std::string> EventIds() const {
    std::vector<std::string> ids;
    for (const DesignEvent& designEvent : events_) ids.push_back(designEvent.eventId);
    return ids;
  }
  void Clear() { events_.clear(); }

 private:
  std::vector<DesignEvent> events_;
};

}  // namespace platform
