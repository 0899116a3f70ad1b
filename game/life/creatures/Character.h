#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/life/creatures/Creature.h"

namespace project {

class AttractionStat;
class MoneyController;
class CharacterHobbiesComponent;
class TenureComponent;

// A creature that can work and own money: the hero and the non-player characters.
class Character : public Creature {
 public:
  // The creature's components, then attraction, tenure and hobbies (added when absent).
  void SetEntity(const core::EntityPtr& entity) override;

  // Years worked outside the jobs of the game.
  std::int32_t Tenure() const;
  // The hobbies manager's names of the chosen hobbies, in order.
  std::vector<std::string> Hobbies() const;
  // "-" without hobbies, else the names joined by ", ".
  std::string HobbiesText() const;

  const std::shared_ptr<AttractionStat>& GetAttractionStat() const { return attractionStat; }
  // The purse, from prime initialization on.
  const std::shared_ptr<MoneyController>& Money() const { return money; }

 protected:
  // The purse is got or made.
  void PrimeInitialization() override;

  std::shared_ptr<AttractionStat> attractionStat;
  std::shared_ptr<TenureComponent> tenureComponent;
  std::shared_ptr<CharacterHobbiesComponent> characterHobbiesComponent;
  std::shared_ptr<MoneyController> money;
};

}  // namespace project
