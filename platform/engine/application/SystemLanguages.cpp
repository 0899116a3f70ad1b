/*
 * Turns POSIX locale names into the engine's language values. The environment's three variables go
 * in as plain pointers, the first non-empty one is picked, and its leading language code is looked
 * up in a fixed table. Nothing is kept between calls, so a changed variable shows at the next
 * call.
 */
#include "platform/engine/application/SystemLanguages.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace platform {

namespace {

// Keys must be lower case, since the lookup compares them exactly with a lowered code. Norwegian
// has three codes (nb, nn, no), which makes 31 pairs for 29 languages; the array size must follow
// when a pair is added.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 31> ByCode{{
    {"en", SystemLanguage::English},    {"ru", SystemLanguage::Russian},    {"uk", SystemLanguage::Ukrainian},
    {"be", SystemLanguage::Belarusian}, {"de", SystemLanguage::German},     {"fr", SystemLanguage::French},
    {"es", SystemLanguage::Spanish},    {"it", SystemLanguage::Italian},    {"pt", SystemLanguage::Portuguese},
    {"pl", SystemLanguage::Polish},     {"tr", SystemLanguage::Turkish},    {"nl", SystemLanguage::Dutch},
    {"sv", SystemLanguage::Swedish},    {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},  {"da", SystemLanguage::Danish},     {"fi", SystemLanguage::Finnish},
    {"cs", SystemLanguage::Czech},      {"hu", SystemLanguage::Hungarian},  {"ro", SystemLanguage::Romanian},
    {"el", SystemLanguage::Greek},      {"zh", SystemLanguage::Chinese},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"ar", SystemLanguage::Arabic},     {"he", SystemLanguage::Hebrew},
    {"id", SystemLanguage::Indonesian}, {"vi", SystemLanguage::Vietnamese}, {"th", SystemLanguage::Thai},
    {"kk", SystemLanguage::Kazakh},
}};

bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

}  // namespace

SystemLanguage SystemLanguages::FromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  std::string code;
  for (const char c : locale) {
    // Stops at the first separator: "ru_RU.UTF-8" gives "ru", while "C" has none and gives "c",
    // which matches no key.
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    // tolower needs a value in unsigned char's range, and a plain char can be negative.
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  for (const auto& [known, language] : ByCode)
    if (known == code) return language;
  return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguages::FromLocaleVariables(const char* lcAll, const char* lcMessages, const char* lang) {
  // A set variable decides even when its language is unlisted: LC_ALL "C" with LANG "de_DE" gives
  // Unknown, not German.
  if (IsSet(lcAll)) return FromLocale(lcAll);
  if (IsSet(lcMessages)) return FromLocale(lcMessages);
  if (IsSet(lang)) return FromLocale(lang);
  return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguages::FromEnvironment() {
  return FromLocaleVariables(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace platform
