#pragma once

#include <cstdint>
#include <string>

#include "platform/core/JsonFields.h"

namespace project {

// A pet blueprint a shop may offer, and its weight in the yearly draw.
class PetEntry final : public platform::JsonFields {
 public:
  std::string petId;
  std::int32_t probabilityWeight = 1;
  std::string ToString() const { return petId; }
  bool operator==(const PetEntry& other) const { return petId == other.petId && probabilityWeight == other.probabilityWeight; }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("petId", petId);
    visitor.Field("probabilityWeight", probabilityWeight);
  }
};

}  // namespace project
