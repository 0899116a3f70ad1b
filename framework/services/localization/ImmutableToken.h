#pragma once

#include <string>

#include "framework/services/localization/Token.h"
#include "platform/core/JsonFields.h"

namespace core {

// A token with a fixed text; designer lists of fixed tokens hold it as field JSON.
class ImmutableToken final : public Token, public platform::JsonFields {
 public:
  ImmutableToken() = default;
  ImmutableToken(std::string key, std::string content) : key(std::move(key)), content(std::move(content)) {}
  std::string Key() const override { return key; }
  std::string Localize(const Tokens&) const override { return content; }

  std::string key;
  std::string content;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("key", key);
    visitor.Field("content", content);
  }
};

}  // namespace core
