#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/Token.h"
#include "game/life/records/RecordSlot.h"
#include "game/life/skills/SkillInfo.h"
#include "platform/reactive/IDisposable.h"

namespace core {
class DescriptionComponent;
class NameComponent;
}  // namespace core

namespace project {

class ActionPointsStat;
class Career;
class Character;
class GameEffect;
class GameEffectsComponent;
class Job;
class MoneyStat;
class SkillsProfileComponent;
class VacancyEventsSettings;
class VacancySettings;

// One rung of a career: its yearly costs (the bases of its entity's ActionPointsStat and MoneyStat),
// requirements, salary and yearly effects, and the jobs held on it. Every job ever made on it stays
// in AllJobs (multi references under Job); the current ones are also listed under CurrentJob.
class Vacancy final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Vacancy;
  // The chance that a non-player character is taken when it applies.
  static constexpr float NpcHiredProbability = 0.5f;
  Vacancy() = default;
  explicit Vacancy(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the vacancy announces itself to its career.
  void Initialize() override;

  // Everyone: of job age, enough tenure and every required skill. The hero also: current action points
  // and money for the costs and the interview's conditions. Anyone else: a free place.
  bool CanGetJob(Character& character) const;
  // A new job of the character on this vacancy, or nothing when a non-player character's hiring roll
  // refuses it (forced or not) or the character is outside the job age (logged, forced or not).
  // Unless forced, a character that fails CanGetJob is logged and still taken. A full vacancy first
  // ends a random holder's job silently. The hero's offer loses the vacancy.
  std::shared_ptr<Job> TryGetJob(Character& character, bool forceGetJob);
  // The hero applies: the interview picks its event about this vacancy (success or failure, told to
  // the analytics) and queues it; the success event's job effect then hires the hero. True when the
  // pick was the interview's first event, false also when nothing could be queued. A hero outside the
  // job age is refused with a log line and nothing is queued.
  bool LaunchInterviewEvent();
  // Lists the job and follows its status until it ends; a job listed already or ended is refused with
  // "Something went wrong." and nothing changes.
  bool AddToCurrentJobs(const std::shared_ptr<Job>& job);
  void RemoveFromCurrentJobs(const std::shared_ptr<Job>& job);
  // Long enough on this rung, a rung above, the worker passes that rung's CanGetJob and will still be
  // of job age next year (a promotion in the last working year would end with the retirement).
  bool CanBePromoted(Job& job) const;
  // False when the job cannot be promoted. The hero's promotion goes through the promote event about
  // the next rung; anyone else's happens at once.
  bool TryPromote(Job& job);
  // The worker takes the next rung (a non-player character may be refused by its roll), and the old
  // job ends as promoted.
  void Promote(Job& job);

  std::shared_ptr<Career> GetCareer() const;
  std::shared_ptr<Vacancy> NextVacancy() const;
  const std::string& Id() const { return id; }
  std::int32_t UniqueId() const;
  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  std::string ToString() const override { return Name(); }

  std::int32_t APCost() const;
  std::int32_t MoneyCost() const;
  std::int32_t Salary() const;
  // 0 or less: no limit.
  std::int32_t MaxNumberOfJobsSimultaneously() const;
  std::int32_t RequiredTenure() const;
  std::int32_t TenureOnThisJobToPromote() const;
  bool IsSimple() const;
  // Nothing without the settings on the blueprint.
  std::shared_ptr<const VacancyEventsSettings> EventsSettings() const { return eventsSettings; }
  // The yearly effects, the salary among them; empty slots are skipped by every use.
  const std::vector<RecordSlot<GameEffect>>& GameEffects() const;
  const std::vector<SkillInfo>& SkillsRequirements() const;

  const std::vector<std::shared_ptr<Job>>& CurrentJobs() const { return currentJobs; }
  const std::vector<std::shared_ptr<Job>>& AllJobs() const { return allJobs; }

  // The money glyph, the salary in bold and the money colour, then the per-year word unless short.
  std::string SalaryText(bool isShort) const;
  std::string SkillsRequirementsText() const;
  // "" without a tenure requirement; else the label, its separator and the years, red while the
  // hero's tenure is short of them.
  std::string TenureRequirementsText(bool isShort) const;
  // "-" without costs; else the money and action-point parts, red where the hero cannot pay, and the
  // per-year word.
  std::string CostText() const;
  // The price texts of the interview's conditions; "" without conditions.
  std::string InterviewCostText() const;

 protected:
  // The current jobs are listed again from CurrentJob, every job from Job, and each job initialized.
  void OnBeforeLoaded() override;

 private:
  void FollowStatus(const std::shared_ptr<Job>& job);
  bool InterviewAllows() const;

  std::string id;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<const VacancySettings> settings;
  std::shared_ptr<const VacancyEventsSettings> eventsSettings;
  std::shared_ptr<const GameEffectsComponent> gameEffects;
  std::shared_ptr<SkillsProfileComponent> skillsProfile;
  std::shared_ptr<ActionPointsStat> apCost;
  std::shared_ptr<MoneyStat> moneyCost;
  std::vector<std::shared_ptr<Job>> currentJobs;
  std::vector<std::shared_ptr<Job>> allJobs;
  std::map<const Job*, platform::Disposable> statusSubscriptions;
};

}  // namespace project
