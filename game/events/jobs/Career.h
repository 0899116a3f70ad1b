#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/entities/lists/EntitiesListController.h"
#include "framework/services/localization/Token.h"
#include "game/events/jobs/VacanciesIdsComponent.h"
#include "game/events/jobs/Vacancy.h"

namespace core {
class DescriptionComponent;
class NameComponent;
}  // namespace core

namespace project {

class Company;

// A company's promotion ladder: its vacancies in the order of its ids, the lowest rung first.
class Career final : public core::EntitiesListController<Vacancy, VacanciesIdsComponent> {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Career;
  Career() = default;
  explicit Career(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  core::TypeAlias ElementTypeAlias() const override { return Vacancy::Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the career announces itself to its company.
  void Initialize() override;

  // The rung after the vacancy; nothing at the top or for a vacancy not on this ladder.
  std::shared_ptr<Vacancy> NextVacancy(const Vacancy& vacancy) const;

  const std::string& Id() const { return id; }
  std::int32_t UniqueId() const;
  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  // The company of its Invoker reference; nothing without one.
  std::shared_ptr<Company> GetCompany() const;
  std::string ToString() const override { return Name(); }

 private:
  std::string id;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
};

}  // namespace project
