#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/utilities/ISelectorValuesSource.h"
#include "framework/ui/text/ColorStyle.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"
#include "platform/engine/math/Color.h"

namespace core {

// The designers' named UI colours.
class ColorsLibrary final : public platform::DataAsset, public platform::JsonFields, public ISelectorValuesSource {
 public:
  // The colour of the first style of that exact name; white when none has it.
  platform::Color GetColor(std::string_view name) const;
  // The cached names, refreshed first when the cache is empty.
  const std::vector<std::string>& ColorNames();
  const std::vector<std::string>& GetValues() override { return ColorNames(); }
  // The cache becomes every style's name, in order.
  void RefreshNames();

  std::vector<ColorStyle> colors;
  std::vector<std::string> colorNames;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
