#pragma once

#include <string>

#include "framework/services/localization/Tokens.h"

namespace core {

// Anything that gives a localized text for the caller's tokens: tokens, patterns, localizable texts.
class ILocalizableContent {
 public:
  virtual ~ILocalizableContent() = default;
  virtual std::string Localize(const Tokens& tokens) const = 0;
};

}  // namespace core
