#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// The game events the hero can take as courses, by id, in the order they are offered. Lives in the
// courses' blueprint.
class CoursesSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::CoursesSettings;
  static constexpr bool ReadOnly = true;
  CoursesSettings() = default;
  explicit CoursesSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  std::vector<std::string> coursesGameEventsIds;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("coursesGameEventsIds", coursesGameEventsIds); }
};

}  // namespace project
