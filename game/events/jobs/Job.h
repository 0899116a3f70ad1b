#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/entities/controllers/MainController.h"
#include "game/events/jobs/RetireType.h"
#include "game/life/ITurnBased.h"
#include "game/life/jobs/IJobEnding.h"
#include "game/life/jobs/JobStatus.h"

namespace project {

class Career;
class Character;
class Company;
class JobStatusComponent;
class ReservedExpanses;
class TenureComponent;
class Vacancy;

// One employment of a character on a vacancy, on an entity of its own with references to the
// vacancy (Vacancy), the worker (Owner) and the worker again (Target). Only the hero's job holds a
// reserve of the year's costs. The hero is promoted, fired and retired through game events about the
// vacancy that carry the job (so the player sees them); anyone else at once.
class Job final : public core::MainController, public ITurnBased, public IJobEnding {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Job;
  // The chance of being fired each year a job is not promoted.
  static constexpr float FireProbability = 0.1f;
  Job() = default;
  explicit Job(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The job an entity refers to under Job (a hero's promotion, firing or retirement event carries it);
  // nothing without one.
  static std::shared_ptr<Job> ReferencedBy(const core::Entity& entity);

  // Takes its tenure and status, adding them when missing.
  void SetEntity(const core::EntityPtr& entity) override;

  // Started this turn and active.
  void Activate();
  // Out of job age, the worker retires.
  void OnTurnStart() override;
  // A year on the job and a level in each required skill, the vacancy's yearly effects (the salary),
  // the reserve spent; then a promotion, else perhaps firing, else the next year's reserve or
  // retirement for want of it.
  void OnTurnEnd() override;

  // Retires for want of resources when the year cannot be reserved.
  void ReserveExpansesOrRetire();
  // False without a reserve or when the hero cannot hold both costs aside; else both are reserved.
  bool TryReserveExpanses();
  void Retire(RetireType type);
  // The worker died: an active job ends as retired, without events, its reserve handed back.
  void EndAtWorkersDeath() override;
  bool TryBeFired();
  void Fire();
  // The endings: the reserve goes back (retired, fired) or stays (promoted), the turn is noted and the
  // status changes, which the vacancy and the worker follow.
  void OnRetire();
  void OnFire();
  void OnPromoted();
  // Queues the event about target, carrying this job under Job; for the hero's endings and promotion.
  void LaunchEvent(const std::string& gameEventId, const core::EntityPtr& target);

  std::shared_ptr<Character> Worker() const { return worker.lock(); }
  std::shared_ptr<Vacancy> GetVacancy() const { return vacancy.lock(); }
  std::shared_ptr<Career> GetCareer() const;
  std::shared_ptr<Company> GetCompany() const;
  bool HasReservedExpanses() const { return reserve != nullptr; }
  const std::shared_ptr<ReservedExpanses>& Reserve() const { return reserve; }

  // Years on this job.
  std::int32_t Tenure() const;
  std::int32_t MoneyCost() const;
  std::int32_t APCost() const;
  std::int32_t Salary() const;
  std::int32_t StartedTurn() const;
  std::int32_t EndedTurn() const;
  JobStatus Status() const;
  // The vacancy's name.
  std::string Name() const;
  std::string ToString() const override { return Name(); }

 protected:
  // The worker and the vacancy from the references; the hero's job gets or makes its reserve.
  void PrimeInitialization() override;

 private:
  void End(JobStatus status);
  bool IsHeroJob() const;

  std::weak_ptr<Character> worker;
  std::weak_ptr<Vacancy> vacancy;
  std::shared_ptr<ReservedExpanses> reserve;
  std::shared_ptr<TenureComponent> tenureComponent;
  std::shared_ptr<JobStatusComponent> statusComponent;
};

}  // namespace project
