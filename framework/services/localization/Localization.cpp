#include "framework/services/localization/Localization.h"

namespace core {

namespace {

Localization::SystemLookup& Lookup() {
  static Localization::SystemLookup lookup;
  return lookup;
}

std::weak_ptr<ILocalizationSystem>& Cached() {
  static std::weak_ptr<ILocalizationSystem> cached;
  return cached;
}

}  // namespace

std::shared_ptr<ILocalizationSystem> Localization::Current() {
  if (auto cached = Cached().lock()) return cached;
  std::shared_ptr<ILocalizationSystem> found = Lookup() ? Lookup()() : nullptr;
  if (found) Cached() = found;
  return found;
}

std::string Localization::Localize(const std::string& key, const Tokens& tokens) {
  const auto system = Current();
  return system ? system->Localize(key, tokens) : key;
}

void Localization::SetSystemLookup(SystemLookup lookup) {
  Lookup() = std::move(lookup);
  Cached().reset();
}

}  // namespace core
