#pragma once

#include <string>

#include "framework/services/analytics/AnalyticsEventHandlerBase.h"

namespace project {

// The hero's relation to a character set to one whose settings ask for analytics. Two events:
// Relation:<new>:<previous or None>:<age group>, then Relation:<new>:Any:<age group>.
class RelationEvent final : public core::AnalyticsEventHandlerBase {
 public:
  RelationEvent(std::string relationName, std::string previousRelationName)
      : relationName(std::move(relationName)), previousRelationName(std::move(previousRelationName)) {}

 protected:
  void InnerAutoLog() override;

 private:
  std::string relationName;
  std::string previousRelationName;
};

}  // namespace project
