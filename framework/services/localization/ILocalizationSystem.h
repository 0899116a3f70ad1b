#pragma once

#include <memory>
#include <string>

#include "framework/services/localization/Token.h"

namespace core {

// The application's localization: the lookup of a key's text in the chosen language.
class ILocalizationSystem {
 public:
  virtual ~ILocalizationSystem() = default;
  virtual std::string Localize(const std::string& key, const Tokens& tokens) = 0;
  virtual std::shared_ptr<const Token> GetToken(const std::string& tokenKey) const = 0;
  virtual void RegisterToken(std::shared_ptr<const Token> token) = 0;
};

}  // namespace core
