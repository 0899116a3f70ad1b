#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/foundation/utilities/ISelectorValuesSource.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

// The known localization keys, a data asset that authoring tools offer as choices.
class LocalizationKeys final : public platform::DataAsset, public platform::JsonFields, public ISelectorValuesSource {
 public:
  void Order() { std::sort(keys.begin(), keys.end()); }
  const std::vector<std::string>& GetValues() override { return keys; }

  std::vector<std::string> keys;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("keys", keys); }
};

}  // namespace core
