#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/services/localization/ILocalizationSystem.h"

namespace core {

// The entry point every text lookup goes through. The application root names its localization
// system with SetSystemLookup; until it has one, nothing is cached and a key localizes to itself.
class Localization {
 public:
  using SystemLookup = std::function<std::shared_ptr<ILocalizationSystem>()>;

  static std::shared_ptr<ILocalizationSystem> Current();
  static std::string Localize(const std::string& key, const Tokens& tokens = {});
  static std::string ToKey(const std::string& content) { return "{" + content + "}"; }

  static void SetSystemLookup(SystemLookup lookup);
};

}  // namespace core
