#include "game/life/creatures/Character.h"

#include "framework/entities/core/Entity.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/TenureComponent.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/social/AttractionStat.h"
#include "game/life/traits/CharacterHobbiesComponent.h"
#include "game/life/traits/HobbiesManager.h"

namespace project {

void Character::SetEntity(const core::EntityPtr& entity) {
  Creature::SetEntity(entity);
  attractionStat = entity->GetOrAdd<AttractionStat>();
  tenureComponent = entity->GetOrAdd<TenureComponent>();
  characterHobbiesComponent = entity->GetOrAdd<CharacterHobbiesComponent>();
}

void Character::PrimeInitialization() {
  Creature::PrimeInitialization();
  money = e->GetOrCreate<MoneyController>();
}

std::int32_t Character::Tenure() const { return tenureComponent->tenure; }

std::vector<std::string> Character::Hobbies() const {
  const auto manager = GameManagers::Find<HobbiesManager>();
  if (!manager) return std::vector<std::string>(characterHobbiesComponent->chosenHobbiesIndexes.size());
  return manager->GetHobbies(characterHobbiesComponent->chosenHobbiesIndexes);
}

std::string Character::HobbiesText() const {
  const std::vector<std::string> names = Hobbies();
  if (names.empty()) return "-";
  std::string text = names.front();
  for (std::size_t i = 1; i < names.size(); ++i) text += ", " + names[i];
  return text;
}

}  // namespace project
