#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/entities/messages/Changed.h"
#include "framework/services/localization/Token.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/records/RecordSlot.h"
#include "platform/engine/assets/Picture.h"
#include "platform/reactive/Observable.h"

namespace core {
class DescriptionComponent;
class NameComponent;
class PictureComponent;
}  // namespace core

namespace project {

class School;
class StudySettings;
class StudyStatusComponent;

// One subject of the school, named by its blueprint id in the school years it belongs to. Its points
// are what the player spread onto it this year, out of the school points.
class Study final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Study;
  Study() = default;
  explicit Study(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the study announces itself to its school.
  void Initialize() override;

  // The points of the study whose entity this is; nothing for any other entity.
  static std::optional<std::int32_t> SchoolPointsOf(const core::Entity& entity);

  const std::string& Id() const { return id; }
  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  std::shared_ptr<const platform::Picture> Picture() const;
  std::int32_t MaxSchoolPoints() const;
  std::int32_t CurrentSchoolPoints() const;
  // "" without settings.
  const std::string& TargetSkillId() const;
  const std::vector<RecordSlot<GameEffect>>& OnTurnEndGameEffects() const;
  // The study's own conditions for the hero; nothing in the game asks them yet.
  bool IsRestrictionsMet() const;
  platform::Observable<core::Changed<StudyStatusComponent>> OnSchoolPointsChanged(bool notifyCurrent) const;

  // Its school has points left and the study is not full.
  bool CanAdd1SchoolPoint() const;
  bool CanRemove1SchoolPoint() const;
  // Each changes the points by one and announces it, or logs "Something went wrong." and changes
  // nothing when refused. They do not ask whether the school is switched on.
  void Add1SchoolPoint();
  void Remove1SchoolPoint();
  void ResetSchoolPoints();

  // The school that lists the study; nothing outside a school.
  std::shared_ptr<School> GetSchool() const;
  std::string ToString() const override { return Name(); }

 private:
  void SetSchoolPoints(std::int32_t points);

  std::string id;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<core::PictureComponent> pictureComponent;
  std::shared_ptr<StudySettings> settings;
  std::shared_ptr<StudyStatusComponent> status;
};

}  // namespace project
