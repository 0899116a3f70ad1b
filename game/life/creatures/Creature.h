#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "game/life/ITurnBased.h"
#include "game/life/creatures/CharacterStatus.h"
#include "game/life/creatures/Gender.h"
#include "game/life/creatures/SurnamePair.h"
#include "game/life/skills/SkillInfo.h"
#include "game/life/social/SexOrientation.h"
#include "game/life/traits/BodyType.h"
#include "platform/engine/assets/Picture.h"

namespace project {

class AgeStat;
class Avatars;
class AvatarsInfoComponent;
class BodyTypeComponent;
class CharacterNameComponent;
class CharacterStatusComponent;
class GenderComponent;
class HappinessStat;
class HealthStat;
class IntelligenceStat;
class LuckStat;
class ManaStat;
class Race;
class RaceComponent;
class Relation;
class SexOrientationComponent;
class SkillsProfileComponent;

// Every living being of the game. Its state lives in the components and stats of its entity; the
// creature caches them when attached, decides life and death from its health and carries the yearly
// duties. Once dead, a creature stays dead.
class Creature : public core::MainController, public ITurnBased {
 public:
  // On a new entity first runs its blueprint's generation steps (with the entity of its invoker
  // component, if any); then caches the creature's components, adding those it always has.
  void SetEntity(const core::EntityPtr& entity) override;

  // Names.
  const std::string& Name() const;
  const std::string& Surname() const;
  std::string FullName() const;
  const SurnamePair& GetSurnamePair() const;
  // These write the field and announce nothing.
  void SetName(const std::string& name);
  // The pair's form for the creature's gender becomes the surname.
  void SetSurname(const SurnamePair& pair);
  void SetGender(Gender gender);
  // Through the age stat's base setter.
  void SetAge(int age);
  void SetAvatars(const Avatars& avatars);

  Gender GetGender() const;
  std::string GenderName() const;
  const std::string& RaceId() const;
  // The race manager's race; nothing for an unknown id.
  std::shared_ptr<Race> GetRace() const;

  int Age() const;
  std::string AgeGroup() const;
  // The shared long years text of the age ("5 years").
  std::string AgeTextOld() const;
  // "{age word}: {age}".
  std::string AgeText() const;
  // The avatar set's picture for the current age; nothing without a set.
  std::shared_ptr<const platform::Picture> Avatar() const;
  // The body-type manager's record of the kind; nothing for a kind it does not list.
  std::shared_ptr<const BodyType> GetBodyType() const;
  SexOrientation GetSexOrientation() const;
  // The orientation's name for the creature's gender.
  std::string SexOrientationName() const;
  // 0 for a creature whose blueprint has no luck.
  float Luck() const;

  // The hero's relation kind for this creature; nothing when it stands in none.
  std::shared_ptr<Relation> RelationToHero() const;
  // Calculates the blueprint's on-created game effects with this creature as invoker; relations call
  // it once, right after generating a related character.
  void OnCreated();

  CharacterStatus Status() const;
  // A new value is stored; Dead runs Die; then the status change is announced. The same value does nothing.
  void SetStatus(CharacterStatus status);

  const std::vector<SkillInfo>& skillInfos() const;
  std::int32_t GetSkillLevel(const std::string& skillId) const;
  bool HasThisOrHigherSkillLevel(const SkillInfo& requirement) const;
  // Adds levels in the skills profile, then announces the profile's change.
  void AddSkillLevel(const std::string& skillId, std::int32_t valueToAdd);

  // Health base to 0.
  void Kill();
  void IncreaseAge();

  // Marks the health dead, so its base stays 0 from now on.
  virtual void Die();
  // The game effects of the creature's age window, with the creature as invoker, in list order.
  void OnTurnStart() override;
  // The creature grows a year older.
  void OnTurnEnd() override;

  const std::shared_ptr<HealthStat>& GetHealthStat() const { return healthStat; }
  const std::shared_ptr<HappinessStat>& GetHappinessStat() const { return happinessStat; }
  const std::shared_ptr<ManaStat>& GetManaStat() const { return manaStat; }
  const std::shared_ptr<IntelligenceStat>& GetIntelligenceStat() const { return intelligenceStat; }
  const std::shared_ptr<AgeStat>& GetAgeStat() const { return ageStat; }

 protected:
  // Follows the health from now on, starting with its present value.
  void FinishInitialization() override;

  std::shared_ptr<HappinessStat> happinessStat;
  std::shared_ptr<HealthStat> healthStat;
  std::shared_ptr<IntelligenceStat> intelligenceStat;
  std::shared_ptr<ManaStat> manaStat;
  std::shared_ptr<LuckStat> luckStat;
  std::shared_ptr<SexOrientationComponent> sexOrientationComponent;
  std::shared_ptr<CharacterNameComponent> characterNameComponent;
  std::shared_ptr<GenderComponent> genderComponent;
  std::shared_ptr<RaceComponent> raceComponent;
  std::shared_ptr<AgeStat> ageStat;
  std::shared_ptr<AvatarsInfoComponent> avatarsInfoComponent;
  std::shared_ptr<BodyTypeComponent> bodyTypeComponent;
  std::shared_ptr<CharacterStatusComponent> characterStatusComponent;
  std::shared_ptr<SkillsProfileComponent> skillsProfileComponent;

 private:
  void OnHealth(float current);
};

}  // namespace project
