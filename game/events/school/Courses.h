#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/Token.h"

namespace core {
class DescriptionComponent;
class NameComponent;
}  // namespace core

namespace project {

class CoursesSettings;
class GameEvent;

// The courses the hero can take as interactions once of course age: game events of the catalog,
// listed by id. Taking a course is taking its event.
class Courses final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Courses;
  Courses() = default;
  explicit Courses(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the courses announce themselves.
  void Initialize() override;

  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  // The ids of the courses' game events, in the order they are offered; empty without settings.
  const std::vector<std::string>& CoursesGameEventsIds() const;
  // Those events in the game-event catalog, in the same order; an id the catalog lacks is skipped.
  std::vector<std::shared_ptr<GameEvent>> CoursesGameEvents() const;

 private:
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<CoursesSettings> settings;
};

}  // namespace project
