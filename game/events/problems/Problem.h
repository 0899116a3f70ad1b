#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/Token.h"
#include "game/events/problems/ProblemStatus.h"
#include "game/life/ITurnBased.h"

namespace core {
class DescriptionComponent;
class NameComponent;
}  // namespace core

namespace project {

class Buff;
class ProblemSettings;
class ProblemSource;
class ProblemStatusComponent;

// A trouble in the hero's life, made by a problem source: while active it keeps its buffs and curses on
// the hero, and it ends once, resolved by a game event's effect or expired. Its expiry event is
// launched when its years are up; a problem that outlives that event a year is expired by force.
// Its source, target and buffs are references of its entity, read anew each time.
class Problem final : public core::MainController, public ITurnBased {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Problem;
  Problem() = default;
  explicit Problem(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the problem announces itself.
  void Initialize() override;

  // Stamps the turn, puts each buff of the settings on the hero (invoked by the problem; one that
  // cannot be made is logged and skipped), then the problem is Active.
  void Activate();
  // The expiry event in the year the problem's time is up; a forced expiry a year later.
  void OnTurnStart() override;
  void OnTurnEnd() override {}
  void Resolve() { Deactivate(ProblemStatus::Resolved); }
  void Expire() { Deactivate(ProblemStatus::Expired); }
  // Its buffs still applied are deactivated, the turn is stamped, the status set. A problem that has
  // ended already is left as it is.
  void Deactivate(ProblemStatus withStatus);
  // Stores the status and announces the status component's change.
  void SetStatus(ProblemStatus status);

  void SetSource(const std::shared_ptr<ProblemSource>& source);
  void SetTarget(const core::EntityPtr& target);

  const std::string& Id() const { return id; }
  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  ProblemStatus Status() const;
  bool IsActive() const { return Status() == ProblemStatus::Active; }
  std::int32_t TurnCreated() const;
  std::int32_t TurnFinished() const;
  const std::shared_ptr<ProblemSettings>& Settings() const { return settings; }
  const std::vector<std::string>& resolvingEventsIds() const;
  // Nothing when the problem concerns nobody or its entity is gone.
  core::EntityPtr Target() const;
  std::shared_ptr<ProblemSource> Source() const;
  // The buffs it put on the hero that are still applied, in the order they were put.
  std::vector<std::shared_ptr<Buff>> Buffs() const;

 private:
  std::string id;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<ProblemSettings> settings;
  std::shared_ptr<ProblemStatusComponent> status;
};

}  // namespace project
