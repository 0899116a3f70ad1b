#pragma once

#include <vector>

#include "game/life/records/RecordSlot.h"
#include "game/events/restrictions/Restriction.h"
#include "platform/core/JsonFields.h"

namespace project {

// A multiplier that counts when all its restrictions pass (always, without any).
class Multiplicator final : public platform::JsonFields {
 public:
  std::vector<RecordSlot<Restriction>> restrictions;
  float multiplier = 1;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("restrictions", restrictions);
    visitor.Field("multiplier", multiplier);
  }
};

}  // namespace project
