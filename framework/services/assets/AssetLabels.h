/*
 * Carries a list of label strings as a data asset, its one visitor call tying the list to a JSON
 * key.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

// The labels the designers' editor knows.
class AssetLabels final : public platform::DataAsset, public platform::JsonFields {
 public:
  std::vector<std::string> assetLabels;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("assetLabels", assetLabels); }
};

}  // namespace core
