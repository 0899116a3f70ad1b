#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/foundation/utilities/ISelectorValuesSource.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

// The tags designers give input objects, kept in one list so that steps and objects agree on them.
// Designer field: "tags".
class InputObjectsTags final : public platform::DataAsset, public platform::JsonFields, public ISelectorValuesSource {
 public:
  std::vector<std::string> tags;

  void Order() { std::sort(tags.begin(), tags.end()); }
  const std::vector<std::string>& GetValues() override { return tags; }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("tags", tags); }
};

}  // namespace core
