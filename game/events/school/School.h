#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/lists/EntitiesListController.h"
#include "framework/services/localization/Token.h"
#include "game/events/school/StudiesListComponent.h"
#include "game/events/school/Study.h"
#include "game/life/ITurnBased.h"
#include "game/life/turns/IMechanic.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace core {
class DescriptionComponent;
class NameComponent;
}  // namespace core

namespace project {

class GameEvent;
class ReservedExpanses;
class SchoolSettings;
class SchoolStatusComponent;

// The one school of the game, switched on through the school age. Each action point the player puts
// into school yields a fixed number of school points, spread over the studies of the hero's school
// year. At the year's end the spread is recorded, the year-end event is queued and the points put in
// are spent; at the next start last year's spread is put back onto the studies of the same ids.
class School final : public core::EntitiesListController<Study, StudiesListComponent>, public ITurnBased, public IMechanic {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::School;
  School() = default;
  explicit School(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  core::TypeAlias ElementTypeAlias() const override { return Study::Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the school announces itself.
  void Initialize() override;

  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  bool IsActivated() const;

  std::int32_t ReservedAP() const;
  std::int32_t ReservedMoney() const;
  std::int32_t TotalSchoolPoints() const;
  // Over every study of the school.
  std::int32_t UsedSchoolPoints() const;
  std::int32_t AvailableSchoolPoints() const;
  // The hero's age less the school's minimum age; -1 without a hero or the session's settings.
  std::int32_t CurrentSchoolYearIndex() const;
  // The studies of the hero's school year in their listed order; empty outside the listed years.
  std::vector<std::shared_ptr<Study>> AvailableStudies() const;
  // The studies of the year whose end event was queued last, which that event applies; before any
  // year end, the available ones.
  std::vector<std::shared_ptr<Study>> YearEndStudies() const;
  // The studies whose ids the year at the index lists, in order; empty outside the list.
  std::vector<std::shared_ptr<Study>> StudiesOfYear(std::int32_t index) const;
  // The game event closing each school year, by id.
  const std::string& SchoolYearEndEventId() const;
  // That event in the game-event catalog; none without the catalog or when it lists no such event.
  std::shared_ptr<GameEvent> SchoolYearEndEvent() const;

  bool CanAdd1AP() const;
  bool CanRemove1AP() const;
  // Each reserves one action point more or less, or logs "Something went wrong." and changes nothing
  // when refused. Removing takes the points it no longer covers from the last studies that have some.
  void Add1AP();
  void Remove1AP();
  bool CanAdd1SchoolPoint(const Study& study) const;
  bool CanRemove1SchoolPoint(const Study& study) const;
  void Add1SchoolPoint(Study& study);
  void Remove1SchoolPoint(Study& study);
  void ResetAllSchoolPoints();
  // Once per change of any study's points, of the hero's money or action points (with notifyCurrent,
  // once more on subscribing) and of the school's reserve.
  platform::Observable<platform::Unit> OnSchoolPointsChanged(bool notifyCurrent) const;

  // Puts last year's spread back onto this year's studies, reserving points as needed.
  void OnTurnStart() override;
  // Records the year's points, queues the year-end event and spends the year's points.
  void OnTurnEnd() override;
  void OnActivated() override {}
  void OnDeactivated() override {}

  // From prime initialization on.
  const std::shared_ptr<ReservedExpanses>& Reserve() const { return reservedExpanses; }

 protected:
  // The reserve is got or made, and stat effects learn to read the studies' points.
  void PrimeInitialization() override;

 private:
  void ReapplyLastYear(Study& study, std::int32_t points);

  std::shared_ptr<ReservedExpanses> reservedExpanses;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<SchoolSettings> settings;
  std::shared_ptr<SchoolStatusComponent> status;
};

}  // namespace project
