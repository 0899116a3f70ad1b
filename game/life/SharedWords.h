#pragma once

#include <memory>

namespace core {
class CommonLocalizationKeys;
}

namespace project {

// The shared localized words of the running localization (its CommonLocalizationKeys); nothing while
// the localization controller has none.
class SharedWords {
 public:
  static std::shared_ptr<const core::CommonLocalizationKeys> Keys();
};

}  // namespace project
