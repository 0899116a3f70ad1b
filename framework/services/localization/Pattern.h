#pragma once

#include <string>
#include <vector>

#include "framework/services/localization/ILocalizableContent.h"
#include "platform/core/JsonFields.h"

namespace core {

// A localized text with its placeholders listed beside it, so nothing is parsed at lookup time:
// inner keys (other patterns' keys, replaced by their localization) and token keys.
class Pattern final : public ILocalizableContent, public platform::JsonFields {
 public:
  Pattern() = default;
  Pattern(std::string pattern, std::vector<std::string> tokenKeys = {}, std::vector<std::string> innerPatternKeys = {})
      : pattern(std::move(pattern)), tokenKeys(std::move(tokenKeys)), innerPatternKeys(std::move(innerPatternKeys)) {}

  // Inner keys first, each with the same tokens, then token keys: a call token of the key (the first
  // one), else the global token, else the key stays in the text.
  std::string Localize(const Tokens& tokens) const override;

  std::string pattern;
  std::vector<std::string> tokenKeys;
  std::vector<std::string> innerPatternKeys;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("pattern", pattern);
    visitor.Field("tokenKeys", tokenKeys);
    visitor.Field("innerPatternKeys", innerPatternKeys);
  }
};

}  // namespace core
