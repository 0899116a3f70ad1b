#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/JsonFields.h"

namespace core {

// How many instances of an asset the pool is filled with at start-up.
class AssetToPoolInfo final : public platform::JsonFields {
 public:
  static constexpr std::string_view Label = "label";
  static constexpr std::string_view AssetId = "assetId";
  static constexpr std::string_view Amount = "amount";

  std::string label;
  std::string assetId;
  std::int32_t amount = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field(Label, label);
    visitor.Field(AssetId, assetId);
    visitor.Field(Amount, amount);
  }
};

}  // namespace core
