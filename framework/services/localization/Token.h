#pragma once

#include <string>

#include "framework/services/localization/ILocalizableContent.h"
#include "framework/services/localization/Tokens.h"

namespace core {

// A placeholder filled into localized texts: every occurrence of its key is replaced by its text.
class Token : public ILocalizableContent {
 public:
  virtual std::string Key() const = 0;
};

}  // namespace core
