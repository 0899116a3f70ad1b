#pragma once

#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace core {

// The blueprint ids a catalog creates its elements from, on the catalog entity's blueprint. At run time
// only the ids are read; the flag and the label serve the authoring tools. Subclasses name the label of
// their element blueprints and carry the alias (and ReadOnly marker) of their own.
class EntitiesListComponent : public Component, public platform::JsonFields {
 public:
  const std::vector<std::string>& Ids() const { return ids; }
  bool IsNotGetAllAvailableIds() const { return !isGetAllAvailableIds; }
  virtual std::string AssetLabelName() const = 0;

  bool isGetAllAvailableIds = false;
  std::vector<std::string> ids;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("isGetAllAvailableIds", isGetAllAvailableIds);
    visitor.Field("ids", ids);
  }
};

}  // namespace core
