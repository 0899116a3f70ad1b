#pragma once

#include <string>

#include "framework/services/localization/Token.h"
#include "platform/core/JsonFields.h"

namespace core {

// A token whose text is the localization of another key, with the caller's tokens.
class PatternKeyToken final : public Token, public platform::JsonFields {
 public:
  PatternKeyToken() = default;
  PatternKeyToken(std::string key, std::string patternKey) : key(std::move(key)), patternKey(std::move(patternKey)) {}
  std::string Key() const override { return key; }
  std::string Localize(const Tokens& tokens) const override;

  std::string key;
  std::string patternKey;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("key", key);
    visitor.Field("patternKey", patternKey);
  }
};

}  // namespace core
