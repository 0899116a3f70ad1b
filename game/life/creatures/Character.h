#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/life/creatures/Creature.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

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

  // The creature's death, then the current job ends with it (a dead character holds no place).
  void Die() override;

  // Years worked: those before the game's jobs plus the years of every job the character took.
  std::int32_t Tenure() const;
  // Years worked outside the jobs of the game.
  std::int32_t StartingTenure() const;

  // Jobs belong to a higher layer; the character knows them by their entities (the job's main
  // controller is its Job). The current one, or nothing.
  core::EntityPtr CurrentJob() const;
  // Every job the character took, the current one included, in the order taken.
  std::vector<core::EntityPtr> AllJobs() const;
  // The job joins AllJobs and becomes the current one (a vacancy was taken).
  void SetCurrentJob(const core::EntityPtr& job);
  // The new current job, or nothing, at each change.
  platform::Observable<core::EntityPtr> CurrentJobChanged() const;
  // The yearly duties of the current job; nothing without one.
  std::shared_ptr<ITurnBased> CurrentJobDuties() const;
  // The hobbies manager's names of the chosen hobbies, in order.
  std::vector<std::string> Hobbies() const;
  // "-" without hobbies, else the names joined by ", ".
  std::string HobbiesText() const;

  const std::shared_ptr<AttractionStat>& GetAttractionStat() const { return attractionStat; }
  // The purse, from prime initialization on.
  const std::shared_ptr<MoneyController>& Money() const { return money; }

 protected:
  // The purse is got or made; the current job is followed again.
  void PrimeInitialization() override;

  std::shared_ptr<AttractionStat> attractionStat;
  std::shared_ptr<TenureComponent> tenureComponent;
  std::shared_ptr<CharacterHobbiesComponent> characterHobbiesComponent;
  std::shared_ptr<MoneyController> money;

 private:
  // The same job does nothing; else the reference moves and the new job's status is followed: once it
  // ends, the character is jobless. Then the change is announced.
  void AssignCurrentJob(const core::EntityPtr& job);
  void FollowJobStatus(const core::EntityPtr& job);

  platform::Disposable jobStatusSubscription;
  // Made on first use.
  mutable std::shared_ptr<platform::Subject<core::EntityPtr>> currentJobChanged;
};

}  // namespace project
