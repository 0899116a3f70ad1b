#pragma once

#include <string>

#include "framework/services/localization/Token.h"

namespace core {

// A token with a fixed text.
class ImmutableToken final : public Token {
 public:
  ImmutableToken(std::string key, std::string content) : key(std::move(key)), content(std::move(content)) {}
  std::string Key() const override { return key; }
  std::string Localize(const Tokens&) const override { return content; }

  std::string key;
  std::string content;
};

}  // namespace core
