#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// One design event as the analytics service receives it: its identifier (levels joined by ":"), with a
// value or with named fields, and the first custom dimension in force when it was sent.
struct DesignEvent {
  std::string eventId;
  std::optional<float> value;
  std::map<std::string, float> fields;
  std::string customDimension01;

  bool operator==(const DesignEvent&) const = default;
};

}  // namespace platform
