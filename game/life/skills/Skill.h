#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/Token.h"
#include "platform/engine/assets/Picture.h"

namespace core {
class DescriptionComponent;
class NameComponent;
class PictureComponent;
}  // namespace core

namespace project {

class SkillSettings;

// One skill of the catalog; profiles name it by its blueprint id.
class Skill final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Skill;
  Skill() = default;
  explicit Skill(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the skill announces itself to its catalog.
  void Initialize() override;

  const std::string& Id() const { return id; }
  // "" without a name or description on the blueprint.
  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  // Nothing without a picture.
  std::shared_ptr<const platform::Picture> Picture() const;
  bool IsMagical() const;
  // The game events its settings name, found in the game-event catalog in their order; an id the
  // catalog does not hold (or no catalog) gives an empty entry.
  std::vector<core::MainControllerPtr> Abilities() const;
  std::string ToString() const override { return Name(); }

 private:
  std::string id;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<core::PictureComponent> pictureComponent;
  std::shared_ptr<SkillSettings> settings;
};

}  // namespace project
