#pragma once

#include <string>

#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace project {

// The new game's settings, fetched by type. Designer field "prodConfig": the blueprint id of the
// new-game configuration entity, whose EntitiesComponent lists what a new game is made of.
class GameConfigs final : public platform::DataAsset, public platform::JsonFields {
 public:
  std::string prodConfig;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("prodConfig", prodConfig); }
};

}  // namespace project
