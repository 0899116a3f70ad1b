#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

// The animator state names of a kind of object, a data asset, with their hashes cached beside them.
class AnimationStatesConfig final : public platform::DataAsset, public platform::JsonFields {
 public:
  // The hash of each name at the same index; made again first when the cache is missing or its length
  // differs from the names'.
  const std::vector<std::int32_t>& StatesHashes();
  void CalculateHashes();
  // The name at the first index with the hash; empty when none has it.
  std::string GetStateNameByHash(std::int32_t hash);
  // The names in text order (by their UTF-8 bytes), the hashes made again to match.
  void Order();

  std::vector<std::string> statesNames;
  // Spelled as the designers' field.
  std::vector<std::int32_t> s;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("statesNames", statesNames);
    visitor.Field("s", s);
  }
};

}  // namespace core
