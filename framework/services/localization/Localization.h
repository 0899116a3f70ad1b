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

  // Inner keys and pattern-key tokens localize through Localize again; a chain deeper than this is a
  // cycle in the data and stops with the key.
  static constexpr int MaxNestingDepth = 8;

  static std::shared_ptr<ILocalizationSystem> Current();
  // The key itself while there is no system (a warning, once: texts asked before the start-up has
  // made the controller show their keys or default texts). A lookup whose nesting passes
  // MaxNestingDepth is logged and answers its outermost key.
  static std::string Localize(const std::string& key, const Tokens& tokens = {});
  static std::string ToKey(const std::string& content) { return "{" + content + "}"; }

  static void SetSystemLookup(SystemLookup lookup);
};

}  // namespace core
