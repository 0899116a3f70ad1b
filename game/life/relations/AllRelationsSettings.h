#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of the relations manager: the blueprint id of every relation kind, in catalogue order.
class AllRelationsSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::AllRelationsSettings;
  static constexpr bool ReadOnly = true;
  AllRelationsSettings() = default;
  explicit AllRelationsSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  std::vector<std::string> relationIds;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("relationIds", relationIds); }
};

}  // namespace project
