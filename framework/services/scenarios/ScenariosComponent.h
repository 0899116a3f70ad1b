/*
 * Carries the ids from which a new tutorial makes its scenario entities, filled from one JSON
 * field. Tutorial::CreateScenarios fetches it from the tutorial's own entity and asks for one
 * entity per id in list order, so an id listed twice is asked for twice.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "platform/core/JsonFields.h"

namespace core {

// The tutorial's blueprint: the blueprint ids of its scenario entities. Read-only.
// Designer field: "scenarios".
class ScenariosComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ScenariosComponent;
  static constexpr bool ReadOnly = true;
  static constexpr std::string_view Category = ComponentCategory::Scenarios;

  ScenariosComponent() = default;
  explicit ScenariosComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  std::vector<std::string> scenarios;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("scenarios", scenarios); }
};

}  // namespace core
