/*
 * Has the component parse its names on attachment, then translates stored indexes into names.
 * SetEntity must run before the lookups, which otherwise see an empty list and a count of 0.
 */
#include "game/life/traits/HobbiesManager.h"

#include "framework/entities/core/Entity.h"
#include "framework/foundation/utilities/ArrayExtensions.h"
#include "game/life/traits/HobbiesComponent.h"

namespace project {

void HobbiesManager::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  hobbiesComponent = entity->GetShared<HobbiesComponent>();
  if (!hobbiesComponent) return;
  // Must precede the count below, because this call fills the list being counted.
  hobbiesComponent->Initialize();
  hobbiesCount = static_cast<int>(hobbiesComponent->hobbies.size());
}

void HobbiesManager::Initialize() {
  MainController::Initialize();
  PublishInitialized(std::dynamic_pointer_cast<HobbiesManager>(shared_from_this()));
}

const std::vector<std::string>& HobbiesManager::Hobbies() const {
  // Static, so the reference returned without a component stays valid after the call.
  static const std::vector<std::string> none;
  return hobbiesComponent ? hobbiesComponent->hobbies : none;
}

// The result has one name per index, duplicates included. With three names, {2, 5} gives the third
// name and then a random one, since 5 is past the end.
std::vector<std::string> HobbiesManager::GetHobbies(const std::vector<std::int32_t>& chosenHobbiesIndexes) const {
  const std::vector<std::string>& names = Hobbies();
  std::vector<std::string> chosen;
  chosen.reserve(chosenHobbiesIndexes.size());
  for (const std::int32_t index : chosenHobbiesIndexes)
    chosen.push_back(index >= 0 && index < hobbiesCount && static_cast<std::size_t>(index) < names.size()
                         ? names[static_cast<std::size_t>(index)]
                         : core::ArrayExtensions::RandomElement(names));
  return chosen;
}

}  // namespace project
