/*
 * Searches the list of body types in order and hands out pointers to its elements without copying
 * them.
 */
#include "game/life/traits/BodyTypesSettings.h"

namespace project {

// The returned pointer aims at the vector element but shares ownership of the whole settings
// object. It does not protect against the vector reallocating, so bodyTypes must not be resized
// while such pointers are held.
std::shared_ptr<const BodyType> BodyTypesSettings::GetBodyType(BodyTypeKind kind) const {
  for (const BodyType& bodyType : bodyTypes)
    if (bodyType.bodyTypeKind == kind) return std::shared_ptr<const BodyType>(shared_from_this(), &bodyType);
  return nullptr;
}

std::vector<std::shared_ptr<const BodyType>> BodyTypesSettings::GetAvailableBodyTypes(const std::string& raceId) const {
  std::vector<std::shared_ptr<const BodyType>> available;
  for (const BodyType& bodyType : bodyTypes)
    if (bodyType.IsAvailableTo(raceId)) available.emplace_back(shared_from_this(), &bodyType);
  return available;
}

std::vector<core::LocalizationKeyValuePair> BodyTypesSettings::LocalizationKeyValue() const {
  std::vector<core::LocalizationKeyValuePair> pairs;
  for (const BodyType& bodyType : bodyTypes) pairs.push_back(bodyType.localizableText.LocalizationKeyValue());
  return pairs;
}

}  // namespace project
