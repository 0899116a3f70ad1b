#pragma once

#include <string>

#include "platform/core/JsonFields.h"

namespace project {

// One starting relative of the hero: the character's blueprint and the relation kind it stands in.
class RelationInfo final : public platform::JsonFields {
 public:
  RelationInfo() = default;
  RelationInfo(std::string characterId, std::string relationId)
      : characterId(std::move(characterId)), relationId(std::move(relationId)) {}

  std::string characterId;
  std::string relationId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("characterId", characterId);
    visitor.Field("relationId", relationId);
  }
};

}  // namespace project
