#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// What a problem puts on the hero, which events are meant to resolve it, and when it expires;
// designer data of a problem blueprint.
class ProblemSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ProblemSettings;
  static constexpr bool ReadOnly = true;

  ProblemSettings() = default;
  explicit ProblemSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Buffs and curses on the hero while the problem is active.
  std::vector<std::string> buffIds;
  // For the designers and the screens; the problem itself does not use them.
  std::vector<std::string> resolvingEventsIds;
  std::string onExpiredEventId;
  // Years from creation to the expiry event.
  std::int32_t turnsTillExpired = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("buffIds", buffIds);
    visitor.Field("resolvingEventsIds", resolvingEventsIds);
    visitor.Field("onExpiredEventId", onExpiredEventId);
    visitor.Field("turnsTillExpired", turnsTillExpired);
  }
};

}  // namespace project
