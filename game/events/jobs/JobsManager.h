#pragma once

#include <memory>
#include <vector>

#include "framework/entities/lists/EntitiesListController.h"
#include "game/events/jobs/CompaniesIdsComponent.h"
#include "game/events/jobs/Company.h"
#include "game/life/ITurnBased.h"
#include "game/life/jobs/IJobSearch.h"
#include "platform/reactive/ReactiveCollection.h"

namespace project {

class JobManagerSettings;
class Vacancy;

// The jobs catalog (companies, their careers, each career's vacancies) and the vacancies offered to
// the hero this year, saved as the manager's multi references under Vacancy.
class JobsManager final : public core::EntitiesListController<Company, CompaniesIdsComponent>, public ITurnBased, public IJobSearch {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::JobsManager;
  JobsManager() = default;
  explicit JobsManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  core::TypeAlias ElementTypeAlias() const override { return Company::Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  // Every vacancy of every career of every company, in catalog order.
  std::vector<std::shared_ptr<Vacancy>> AllVacancies() const;
  std::vector<std::shared_ptr<Vacancy>> SimpleVacancies() const;
  std::vector<std::shared_ptr<Vacancy>> ComplexVacancies() const;
  // This year's offer, simple vacancies first.
  platform::ReactiveCollection<std::shared_ptr<Vacancy>>& HeroVacancies() const { return *heroVacancies; }
  // A vacancy the hero took leaves the offer.
  void RemoveFromOffer(const Vacancy& vacancy);

  // A uniformly chosen vacancy among those the character may take; the vacancy's hiring roll may
  // still refuse it.
  void TryFindNewJob(Npc& npc) override;
  // This year's offer: n vacancies, of which up to s simple ones, drawn afresh; none while the hero is
  // outside the job age. Nothing else filters it.
  void OnTurnStart() override;
  void OnTurnEnd() override {}

 protected:
  // The catalog, then the offer read back from the references.
  void OnBeforeLoaded() override;

 private:
  std::shared_ptr<const JobManagerSettings> settings;
  std::shared_ptr<platform::ReactiveCollection<std::shared_ptr<Vacancy>>> heroVacancies;
};

}  // namespace project
