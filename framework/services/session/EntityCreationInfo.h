#pragma once

#include <string>

#include "framework/foundation/registry/DimensionName.h"
#include "platform/core/JsonFields.h"

namespace core {

// One companion entity: its blueprint id and the dimension it is made in ("dimensionName" is the
// number of the dimension, Game (30) unless set).
class EntityCreationInfo final : public platform::JsonFields {
 public:
  std::string config;
  DimensionName dimensionName = DimensionName::Game;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("config", config);
    visitor.Field("dimensionName", dimensionName);
  }
};

}  // namespace core
