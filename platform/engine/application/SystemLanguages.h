#pragma once

#include <string_view>

#include "platform/engine/application/SystemLanguage.h"

namespace platform {

// Reading the device's language from the POSIX locale settings.
class SystemLanguages {
 public:
  // A locale name such as "ru_RU.UTF-8" or "en"; Unknown for "C", "POSIX", empty or unlisted languages.
  static SystemLanguage FromLocale(std::string_view locale);
  // The first set variable decides, in the order the C library follows: LC_ALL, LC_MESSAGES, LANG.
  static SystemLanguage FromLocaleVariables(const char* lcAll, const char* lcMessages, const char* lang);
  static SystemLanguage FromEnvironment();
};

}  // namespace platform
