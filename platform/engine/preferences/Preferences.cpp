/*
 * Keeps the one installed store behind a static accessor, so Use must run before the other calls,
 * which otherwise raise.
 */
#include "platform/engine/preferences/Preferences.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace platform {

void Preferences::Use(std::shared_ptr<IPreferencesStore> store) { Installed() = std::move(store); }

IPreferencesStore& Preferences::Store() {
  const auto& store = Installed();
  if (!store) throw InvalidOperationException("The preferences are used before a store is installed");
  return *store;
}

std::shared_ptr<IPreferencesStore>& Preferences::Installed() {
  // Made at first use, so other statics may call this while the program starts.
  static std::shared_ptr<IPreferencesStore> store;
  return store;
}

}  // namespace platform
