/*
 * Passes initialization and the listing of texts on to the containers.
 */
#include "game/life/generation/NameListsComponent.h"

namespace project {

void NameListsComponent::Initialize() {
  // The reference must stay non-const and not become a copy, since Initialize fills the parsed
  // lists inside the container itself.
  for (NameListsContainer& container : namesListsContainers) container.Initialize();
}

std::vector<core::LocalizationKeyValuePair> NameListsComponent::LocalizationKeyValue() const {
  std::vector<core::LocalizationKeyValuePair> pairs;
  for (const NameListsContainer& container : namesListsContainers)
    for (auto& pair : container.LocalizationKeyValue()) pairs.push_back(std::move(pair));
  return pairs;
}

}  // namespace project
