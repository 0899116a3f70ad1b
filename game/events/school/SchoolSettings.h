#pragma once

#include <cstdint>
#include <string>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// How many school points each action point put into school yields, and the game event that closes
// every school year. Lives in the school's blueprint.
class SchoolSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::SchoolSettings;
  static constexpr bool ReadOnly = true;
  SchoolSettings() : schoolPointRate(3) {}
  explicit SchoolSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  std::int32_t schoolPointRate = 0;
  std::string schoolYearEndEventId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("schoolPointRate", schoolPointRate);
    visitor.Field("schoolYearEndEventId", schoolYearEndEventId);
  }
};

}  // namespace project
