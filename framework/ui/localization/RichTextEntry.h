#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/services/localization/ILocalizationKeysSource.h"
#include "framework/services/localization/LocalizableText.h"
#include "framework/ui/text/FontInfo.h"
#include "platform/core/JsonFields.h"

namespace core {

// One piece of a rich label: a localized text between a prefix and a suffix, optionally in a font and
// at a size of its own.
class RichTextEntry final : public ILocalizationKeysSource, public platform::JsonFields {
 public:
  static constexpr std::int32_t DefaultSize = 33;

  std::string Localize() const { return BuildString(localizableText.Localize()); }
  // The font tag, the size tag, prefix + content + suffix, then "</font>" and "</size>".
  std::string BuildString(const std::string& localizableTextContent) const;
  std::vector<LocalizationKeyValuePair> LocalizationKeyValue() const override { return {localizableText.LocalizationKeyValue()}; }

  std::string prefix;
  LocalizableText localizableText;
  std::string suffix;
  bool font = false;
  FontInfo fontInfo;
  bool customSize = false;
  std::int32_t size = DefaultSize;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("prefix", prefix);
    visitor.Field("localizableText", localizableText);
    visitor.Field("suffix", suffix);
    visitor.Field("font", font);
    visitor.Field("fontInfo", fontInfo);
    visitor.Field("customSize", customSize);
    visitor.Field("size", size);
  }
};

}  // namespace core
